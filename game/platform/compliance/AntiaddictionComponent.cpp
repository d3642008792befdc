#include "game/platform/compliance/AntiaddictionComponent.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/HttpService.h"
#include "engine/async/RepeatingCall.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/GameEntry.h"
#include "game/platform/KitSettings.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/RealNameWire.h"
#include "game/platform/pools/ReferencePool.h"
#include "game/platform/compliance/VerifiedAdultEventArgs.h"
#include "game/platform/compliance/VerifiedFailedEventArgs.h"
#include "game/platform/compliance/VerifiedQuitGameArgs.h"
#include "game/platform/compliance/VerifiedTipsArgs.h"
#include "game/platform/compliance/VerifiedUnderageEventArgs.h"

namespace Quillmere {

namespace {
// The first count characters (code points) of a UTF-8 text.
std::string Prefix(const std::string& s, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < s.size(); ++n) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return s.substr(0, at);
}
}  // namespace

void AntiaddictionComponent::Awake() {
    // Switched off, the hub is asked for as the kit root wakes, so the start scene is never
    // drawn: the first frame the player sees is the hub's.
    if (m_Enable) return;
    SplashTime = 0;
    if (CanvasSplash) CanvasSplash->SetActive(false);
    LoadScene();
    CanvasLogEnable(false);
}

void AntiaddictionComponent::Start() {
    if (!m_Enable) return;
    if (m_ClearDataRuntime) DeleteKey();
    if (m_TestMode) {
        SplashTime = 1.0f;
        CanvasLogEnable(true);
    }
    if (CanvasSplash) CanvasSplash->SetActive(true);
    CheckVerifiedState();
    if (text) text->gameObject()->SetActive(m_TestMode);
    eng::Ref<AntiaddictionComponent> self(this);
    eng::RepeatingCall::Start(this, SplashTime, 0, [self] {
        if (!self) return;
        if (self->CanvasSplash) self->CanvasSplash->SetActive(false);
        eng::Log::Info("隐藏Splash");
    });
    eng::RepeatingCall::Start(this, kLoadingTextSeconds, kLoadingTextSeconds, [self] {
        if (self) self->StepLoadingText();
    });
}

void AntiaddictionComponent::StepLoadingText() {
    if (!Panel_Loading || !Panel_Loading->activeInHierarchy()) return;
    if (++m_LoadingStrIndex > 8) m_LoadingStrIndex = 3;
    if (m_TextLoading) m_TextLoading->SetText(Prefix(m_LoadingString, m_LoadingStrIndex));
}

void AntiaddictionComponent::ShowLoadingPanel(bool show) {
    if (Panel_Loading) Panel_Loading->SetActive(show);
}

eng::GameObject* AntiaddictionComponent::LogCanvas() const {
    if (!text) return nullptr;
    eng::Transform* parent = text->transform()->parent();
    eng::Transform* canvas = parent ? parent->parent() : nullptr;
    return canvas ? canvas->gameObject() : nullptr;
}

void AntiaddictionComponent::CanvasLogEnable(bool show) {
    if (eng::GameObject* canvas = LogCanvas()) canvas->SetActive(show);
}

void AntiaddictionComponent::LoadScene() {
    ShowLoadingPanel(m_Enable);
    if (eng::SceneManager::sceneCountInBuildSettings() <= 1) {
        eng::Log::Warning("请确保游戏正式场景在BuildSetting中的索引为1.\r\n错误信息：{0}",
                          "build scene 1 is not in the build list");
        return;
    }
    eng::SceneManager::LoadScene(1);
}

void AntiaddictionComponent::AddText(const std::string& line) {
    // The on-screen log is a test-mode aid: outside it nothing is kept on screen.
    if (!text || !m_TestMode) return;
    const std::string& now = text->text();
    std::string next = now.size() <= 1 ? line : now + "\r\n" + line;
    // Only the last lines stay: the log shows what is happening, not a record of the run.
    size_t lines = 1, at = next.size();
    while (at > 0 && (at = next.rfind("\r\n", at - 1)) != std::string::npos) {
        if (++lines > static_cast<size_t>(kLogLines)) {
            next.erase(0, at + 2);
            break;
        }
        if (at == 0) break;
    }
    text->SetText(next);
}

void AntiaddictionComponent::DeleteKey() {
    eng::PlayerPrefs::DeleteKey(kVerifiedKey);
    eng::PlayerPrefs::DeleteKey(kIdentityKey);
    eng::PlayerPrefs::DeleteKey(kUserNameKey);
    eng::Log::Info("清空实名认证数据成功");
    AddText("清空实名认证数据成功");
}

int AntiaddictionComponent::ReadVerifiedState() {
    const int stored = eng::PlayerPrefs::GetInt(kVerifiedKey, 0);
    return stored >= 0 && stored <= 2 ? stored : 0;
}

void AntiaddictionComponent::CheckVerifiedState() {
    eng::Log::Info("检查认证状态.");
    verifiededNum = ReadVerifiedState();
    std::string meaning;
    switch (verifiededNum) {
        case 0:
            meaning = "未认证";
            StartVerifide(true);
            break;
        case 1:
            meaning = "未成年";
            m_IdentityNum = eng::PlayerPrefs::GetString(kIdentityKey, "");
            StartVerifide(false);
            StartUpdateOnlineTime();
            ShowLoadingPanel(true);
            break;
        case 2:
            meaning = "成年";
            StartVerifide(false);
            LoadScene();
            break;
    }
    eng::Log::Info("verifieded is:{0}", meaning);
    AddText("verifieded is:" + meaning);
}

namespace {

constexpr const char* kPanelName = "CanvasVerified";
constexpr const char* kPanelTemplate = "Ui/CanvasVerified";
constexpr const char* kEventSystemName = "EventSystem";
constexpr const char* kEventSystemTemplate = "Ui/EventSystem";
constexpr std::chrono::seconds kRequestTimeout{15};

// A request's outcome for the log: the status or the kind of failure, never the address,
// the headers or the body, which carry the player's identity and the service's key.
std::string Outcome(const eng::HttpResponse& r) {
    if (r.transportOk()) return "状态 " + std::to_string(r.status);
    return r.error.empty() ? std::string("no answer") : r.error;
}

}  // namespace

template <class E>
void AntiaddictionComponent::Raise(std::unique_ptr<E> e) {
    if (EventComponent* events = GameEntry::Event()) events->Fire(eng::Ref<AntiaddictionComponent>(this), std::move(e));
    else eng::Log::Error("No event component: a real-name result is dropped");
}

void AntiaddictionComponent::RaiseFailed() { Raise(ReferencePool::Acquire<VerifiedFailedEventArgs>()); }

void AntiaddictionComponent::StartVerifide(bool show) {
    eng::GameObject* root = GameEntry::Root();
    eng::GameObject* panel = eng::GameObject::Find(kPanelName);
    if (!panel) {
        eng::GameObject* original = eng::Resources::LoadTemplate(kPanelTemplate);
        if (!original) return;  // logged by the resources
        panel = eng::Instantiate(original, root ? root->transform() : nullptr, false);
        panel->SetName(kPanelName);
        panel->transform()->SetSiblingIndex(0);
        panel->transform()->SetLocalPosition({0, 0, 0});
        panel->transform()->SetLocalScale({1, 1, 1});
    }
    if (panel->transform()->childCount() > 0) panel->transform()->GetChild(0)->gameObject()->SetActive(show);
    eng::ui::EventSystem* system = eng::FindObjectOfType<eng::ui::EventSystem>();
    eng::GameObject* systemObject = system ? system->gameObject() : nullptr;
    if (!systemObject) {
        if (eng::GameObject* original = eng::Resources::LoadTemplate(kEventSystemTemplate)) {
            systemObject = eng::Instantiate(original, nullptr, false);
            systemObject->SetName(kEventSystemName);
        }
    }
    if (systemObject && root) systemObject->transform()->SetParent(root->transform(), false);
}

void AntiaddictionComponent::VerifiedIdentity(const std::string& name, const std::string& number) {
    eng::Routines::StopAll(this);
    pollRoutine_ = {};
    if (!eng::Routines::Start(this, VerifyRoutine(name, number))) {
        AddText("start error: the verification could not start");
        RaiseFailed();
    }
}

eng::Task AntiaddictionComponent::VerifyRoutine(std::string name, std::string number) {
    const KitSettings& kit = KitSettings::Current();
    AddText("开始向阿里验证信息");
    if (kit.identityServiceUrl.empty() || kit.identityAppCode.empty()) {
        eng::Log::Error("The identity-card service is not configured (identityServiceUrl, identityAppCode)");
        AddText("网络错误");
        RaiseFailed();
        co_return;
    }
    eng::HttpRequest request = eng::HttpRequest::Get(
        kit.identityServiceUrl + "?cardno=" + eng::UrlEncode(number) + "&name=" + eng::UrlEncode(name),
        {{"Authorization", "APPCODE " + kit.identityAppCode}});
    request.timeout = kRequestTimeout;
    AddText("开始请求......");
    auto call = eng::HttpService::Client().Send(std::move(request));
    {
        // A named wait: GCC 12 destroys some temporaries of a co_await expression twice.
        eng::WaitUntil answered([raw = call.get()] { return raw->done(); });
        co_await answered;
    }
    const eng::HttpResponse& answer = call->response();
    if (!answer.statusOk()) {
        RaiseFailed();
        AddText("网络错误");
        eng::Log::Warning("网络错误. ({})", Outcome(answer));
        co_return;
    }
    const std::optional<ALiRes> res = ALiRes::FromJson(answer.body);
    AddText("下载信息是：" + Outcome(answer) + (res && res->resp ? "，desc " + res->resp->desc : std::string()));
    AddText("开始解析数据");
    if (!res) {
        AddText("aLiRes is null.--->>>(" + std::to_string(answer.body.size()) + " bytes)");
        eng::Log::Warning("The verification answer cannot be read ({} bytes)", answer.body.size());
        RaiseFailed();
        co_return;
    }
    if (!res->resp || res->resp->desc != "匹配") {
        AddText("身份验证失败,进入游客模式");
        eng::Log::Info("身份验证失败,进入游客模式");
        RaiseFailed();
        co_return;
    }
    const std::optional<CalendarDate> birthday =
        res->data ? RealNameRules::ParseBirthday(res->data->birthday) : std::nullopt;
    if (!birthday) {
        AddText("身份验证失败,进入游客模式");
        eng::Log::Warning("The verification answer has no readable birthday");
        RaiseFailed();
        co_return;
    }
    AddText("验证成功第一步：储存信息到远端");
    // The record request; its outcome does not hold up the verification.
    if (std::shared_ptr<eng::HttpCall> record = SendRecord(name, number)) {
        eng::WaitUntil recorded([raw = record.get()] { return raw->done(); });
        co_await recorded;
        FinishRecord(record->response());
    }

    m_IdentityNum = number;
    eng::PlayerPrefs::SetString(kIdentityKey, number);
    AddText("验证成功第二步：本地处理");
    if (!RealNameRules::IsAdult(*birthday, RealNameRules::Today())) {
        AddText("验证成功,未成年.");
        Raise(ReferencePool::Acquire<VerifiedUnderageEventArgs>());
        eng::PlayerPrefs::SetInt(kVerifiedKey, 1);
        StartUpdateOnlineTime();
    } else {
        AddText("验证成功,成年.");
        Raise(ReferencePool::Acquire<VerifiedAdultEventArgs>());
        eng::PlayerPrefs::SetInt(kVerifiedKey, 2);
    }
    eng::Log::Info("Verified {}", RealNameRules::MaskIdentity(number));
}

std::shared_ptr<eng::HttpCall> AntiaddictionComponent::SendRecord(const std::string& name, const std::string& number) {
    const KitSettings& kit = KitSettings::Current();
    AddText("发送储存请求");
    if (kit.complianceServiceUrl.empty()) {
        eng::Log::Warning("The compliance service is not configured (complianceServiceUrl); nothing is recorded");
        AddText("网络错误....");
        return nullptr;
    }
    eng::HttpRequest request = eng::HttpRequest::PostJson(
        kit.complianceServiceUrl + "/polymerization-tools/antiindulge/set-auth-status",
        PlayerInfo{kit.gameId, number, name}.ToJson());
    request.timeout = kRequestTimeout;
    return eng::HttpService::Client().Send(std::move(request));
}

void AntiaddictionComponent::FinishRecord(const eng::HttpResponse& answer) {
    if (!answer.statusOk()) {
        eng::Log::Warning("The record request failed ({})", Outcome(answer));
        AddText("网络错误....");
        return;
    }
    eng::Log::Info("Form upload complete! data Is:{0}", Outcome(answer));
    AddText("远端存储数据成功.");
}

void AntiaddictionComponent::StartUpdateOnlineTime() {
    if (eng::Routines::IsRunning(pollRoutine_)) return;
    pollRoutine_ = eng::Routines::Start(this, PollRoutine());
}

eng::Task AntiaddictionComponent::PollRoutine() {
    for (;;) {
        const KitSettings& kit = KitSettings::Current();
        if (kit.complianceServiceUrl.empty()) {
            eng::Log::Warning("Error:{0}", "the compliance service is not configured (complianceServiceUrl)");
        } else {
            eng::HttpRequest request = eng::HttpRequest::Get(
                kit.complianceServiceUrl + "/polymerization-tools/antiindulge/game-duration-today?gameid=" +
                eng::UrlEncode(kit.gameId) + "&cardid=" + eng::UrlEncode(m_IdentityNum));
            // Shorter than the poll: one request in flight at a time.
            request.timeout = kRequestTimeout;
            auto call = eng::HttpService::Client().Send(std::move(request));
            eng::WaitUntil answered([raw = call.get()] { return raw->done(); });
            co_await answered;
            const eng::HttpResponse& answer = call->response();
            const std::optional<UserOnlineResult> result =
                answer.statusOk() ? UserOnlineResult::FromJson(answer.body) : std::nullopt;
            if (!result) {
                // Unreadable is a failed poll, retried at the next one; never a curfew.
                eng::Log::Warning("Error:{0}", answer.statusOk() ? std::string("the answer cannot be read") : Outcome(answer));
            } else {
                const long long duration = result->content ? result->content->duration_today : 0;
                AddText("请求的数据是：can_play " + std::to_string(result->can_play) + "，is_holiday " +
                        std::to_string(result->is_holiday) + "，duration_today " + std::to_string(duration));
                const PlayTimeDecision d = RealNameRules::Decide(result->can_play, result->is_holiday, duration, !isFirstGet);
                if (d.curfew) {
                    AddText("宵禁");
                    auto e = ReferencePool::Acquire<VerifiedQuitGameArgs>();
                    e->IsOnlineTimeup = false;
                    e->Tips = "";
                    Raise(std::move(e));
                } else {
                    canPlayTime = d.canPlayMinutes;
                    if (d.showTips) {
                        AddText("第一次运行");
                        auto e = ReferencePool::Acquire<VerifiedTipsArgs>();
                        e->IsHoliday = d.isHoliday;
                        e->LeftTime = d.leftMinutes;
                        Raise(std::move(e));
                        isFirstGet = true;
                    }
                    if (d.timeUp) {
                        AddText("到时间上限,弹出退出弹窗");
                        auto e = ReferencePool::Acquire<VerifiedQuitGameArgs>();
                        e->IsOnlineTimeup = true;
                        e->Tips = "";
                        Raise(std::move(e));
                    }
                }
            }
        }
        co_await eng::WaitForSecondsRealtime(kPollSeconds);
    }
}

}  // namespace Quillmere
