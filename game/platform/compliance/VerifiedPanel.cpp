/*
 * Drives the real-name panel from two sides: button clicks from the player and kit events from the
 * compliance side. Confirm locks its button, checks the entry and hands it to the compliance
 * component; the outcome comes back later as an event, and each event handler unlocks the button
 * again. A verified player, minor or adult, goes on to the scene load, a failure shows the error
 * text, and play-time events open the closing notice or the tips. Awake subscribes the handlers
 * and OnDestroy removes them.
 */
#include "game/platform/compliance/VerifiedPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/core/TextFormat.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/GameEntry.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/VerifiedAdultEventArgs.h"
#include "game/platform/compliance/VerifiedFailedEventArgs.h"
#include "game/platform/compliance/VerifiedQuitGameArgs.h"
#include "game/platform/compliance/VerifiedTipsArgs.h"
#include "game/platform/compliance/VerifiedUnderageEventArgs.h"

namespace Quillmere {

namespace {

constexpr const char* kNotice =
    "尊敬的游戏用户：\r\n      您好，根据《国家新闻出版署关于防止未成年人沉迷网络游戏的通知》要求，游戏用户需要登记如下个人信息：";
// {0} is filled with kQuitSeconds, so the text follows that constant.
constexpr const char* kTimeUp = "由于您的账号已被纳入防沉迷系统，当天在线时间已满。({0}秒后自动退出)";
// The hours here are display text only; whether a curfew holds is decided from the play-time
// answer.
constexpr const char* kCurfew = "由于您的账号已被纳入防沉迷系统，每日22：00至次日8：00，无法为您提供游戏服务。";
// The 180 here and the 90 below repeat the limits in RealNameRules::Decide; change them together.
constexpr const char* kHolidayTips = "您是未成年人，按照有关规定，您法定节假日只能在线180分钟游戏。";
constexpr const char* kWorkdayTips = "您是未成年人，按照有关规定，您非法定节假日（含周六日）只能在线90分钟游戏。";
constexpr const char* kLeftTime = "剩余时间：{0}分钟";

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

eng::Task QuitAfter(float seconds) {
    co_await eng::WaitForSecondsRealtime(seconds);
    eng::Application::Quit();
}

}  // namespace

void VerifiedPanel::Awake() {
    if (TextError) TextError->gameObject()->SetActive(false);
    // The listeners hold this reference and test it on each click, so a click that arrives after
    // the panel is gone does nothing.
    eng::Ref<VerifiedPanel> self(this);
    if (BtnConfirm) {
        BtnConfirm->onClick.AddListener([self] {
            if (self) self->OnBtnConfirmClick();
        });
    }
    if (BtnQuit) {
        BtnQuit->onClick.AddListener([self] {
            if (self) self->OnBtnQuitClick();
        });
    }
    if (BtnTipsClose) {
        BtnTipsClose->onClick.AddListener([self] {
            if (self) self->OnBtnTipsCloseClick();
        });
    }
    Subscribe(true);
    if (Text_Verified) Text_Verified->SetText(kNotice);
}

// The handlers are bound to this object, so they must be removed before it goes away.
void VerifiedPanel::OnDestroy() { Subscribe(false); }

void VerifiedPanel::Subscribe(bool on) {
    EventComponent* events = GameEntry::Event();
    // Makes repeated calls harmless: a second Subscribe(true) adds no duplicate handlers. Without
    // an event component the flag stays as it was.
    if (!events || subscribed_ == on) return;
    using H = EventComponent::Handler;
    // One table serves both directions, so whatever is subscribed is also unsubscribed. A new
    // event needs just one entry here.
    const std::pair<int, H> handlers[] = {
        {VerifiedFailedEventArgs::EventId(), H(this, &VerifiedPanel::OnVerifiedFailed)},
        {VerifiedUnderageEventArgs::EventId(), H(this, &VerifiedPanel::OnVerifiedUnderage)},
        {VerifiedAdultEventArgs::EventId(), H(this, &VerifiedPanel::OnVerifiedAdult)},
        {VerifiedQuitGameArgs::EventId(), H(this, &VerifiedPanel::OnQuitGame)},
        {VerifiedTipsArgs::EventId(), H(this, &VerifiedPanel::OnTips)},
    };
    for (const auto& [id, handler] : handlers) {
        if (on) events->Subscribe(id, handler);
        else events->Unsubscribe(id, handler);
    }
    subscribed_ = on;
}

void VerifiedPanel::OnBtnConfirmClick() {
    AntiaddictionComponent* compliance = GameEntry::Antiaddiction();
    if (compliance) compliance->AddText("开始认证");
    // Locked before the checks so that a second click cannot send a second request. Every way out
    // must unlock it: ShowErrorText does so for a refused entry, the event handlers for an answer.
    ConfirmInteractable(false);
    std::string name = IptFieldUserName ? IptFieldUserName->text() : std::string();
    std::string number = IptFieldIdentityNum ? IptFieldIdentityNum->text() : std::string();
    // In test mode the configured pair replaces whatever was typed, but still passes through the
    // same checks.
    if (compliance && compliance->m_TestMode) {
        name = KitSettings::Current().testUserName;
        number = KitSettings::Current().testIdentityNumber;
    }
    // Only the name is trimmed; a number with a blank around it is not 18 characters long and is
    // refused.
    name = RealNameRules::TrimName(name);
    // Checked here, before anything is sent: a wrong entry never reaches the service.
    if (!compliance || !RealNameRules::IsName(name) || !RealNameRules::IsIdentityNumber(number)) {
        ShowErrorText("");
        return;
    }
    compliance->VerifiedIdentity(name, number);
}

void VerifiedPanel::ShowErrorText(const std::string& message) {
    if (TextError) {
        TextError->gameObject()->SetActive(true);
        // Empty text stands for the standard message, which a refused entry and a failed
        // verification share.
        TextError->SetText(message.empty() ? kWrongEntry : message);
    }
    ConfirmInteractable(true);
}

void VerifiedPanel::OnBtnQuitClick() { QuitGame(); }

void VerifiedPanel::QuitGame() { eng::Application::Quit(); }

void VerifiedPanel::OnBtnTipsCloseClick() {
    // During play the tips only close: loading the hub again would throw away what the
    // player is doing. From the start scene they lead into the game.
    if (eng::SceneManager::GetActiveScene().buildIndex() == 1) {
        SetShown(Panel_Tips, false);
        return;
    }
    // Here the tips are not hidden first; without a compliance component the click has no effect.
    if (AntiaddictionComponent* compliance = GameEntry::Antiaddiction()) compliance->LoadScene();
}

void VerifiedPanel::ConfirmInteractable(bool interactable) {
    if (BtnConfirm) BtnConfirm->interactable = interactable;
}

void VerifiedPanel::OnVerifiedFailed(const std::any&, const GlobalEventArgs&) {
    ConfirmInteractable(true);
    eng::Log::Info("实名认证失败");
    ShowErrorText("");
}

// Differs from the adult case only in the log line; the play-time limits reach this panel later,
// through the quit and tips events.
void VerifiedPanel::OnVerifiedUnderage(const std::any&, const GlobalEventArgs&) {
    ConfirmInteractable(true);
    SetShown(Panel_Verified, false);
    eng::Log::Info("未成年");
    if (AntiaddictionComponent* compliance = GameEntry::Antiaddiction()) compliance->LoadScene();
}

void VerifiedPanel::OnVerifiedAdult(const std::any&, const GlobalEventArgs&) {
    ConfirmInteractable(true);
    SetShown(Panel_Verified, false);
    eng::Log::Info("成年");
    if (AntiaddictionComponent* compliance = GameEntry::Antiaddiction()) compliance->LoadScene();
}

void VerifiedPanel::OnQuitGame(const std::any&, const GlobalEventArgs& e) {
    ConfirmInteractable(true);
    // The cast relies on the table in Subscribe, which ties this handler to the
    // VerifiedQuitGameArgs id alone.
    const auto& quit = static_cast<const VerifiedQuitGameArgs&>(e);
    SetShown(Panel_Curfew, true);
    if (quit.IsOnlineTimeup) {
        // The cast to int makes the text read 5, not 5.000000. If formatting yields no value, the
        // raw pattern is shown instead.
        if (TextCurfew) TextCurfew->SetText(eng::TextFormat::Positional(kTimeUp, {std::to_string(static_cast<int>(kQuitSeconds))}).value_or(kTimeUp));
        // Only a used-up allowance starts the timed exit; the curfew notice starts no timer and
        // stays up.
        eng::Routines::Start(this, QuitAfter(kQuitSeconds));
    } else if (TextCurfew) {
        TextCurfew->SetText(kCurfew);
    }
    eng::Log::Info("退出 游戏");
}

void VerifiedPanel::OnTips(const std::any&, const GlobalEventArgs& e) {
    ConfirmInteractable(true);
    const auto& tips = static_cast<const VerifiedTipsArgs&>(e);
    if (TextTipsContent) TextTipsContent->SetText(tips.IsHoliday ? kHolidayTips : kWorkdayTips);
    // A LeftTime of 45 shows as 剩余时间：45分钟.
    if (TextTipsLeftTime) TextTipsLeftTime->SetText(eng::TextFormat::Positional(kLeftTime, {std::to_string(tips.LeftTime)}).value_or(kLeftTime));
    SetShown(Panel_Tips, true);
}

}  // namespace Quillmere
