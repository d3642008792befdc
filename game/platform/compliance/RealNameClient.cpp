/*
 * Talks to two web services for a RealNameOwner: one checks a name and number, the other records
 * the player and reports play time. Verify and Poll are coroutines run as the owner's routines;
 * each sends a request, waits without blocking and then reads the answer. Results leave as state
 * written through the owner and as events fired through the kit's event component. Verify stores a
 * state only after a matching answer with a readable birthday, and for a minor it ends by starting
 * the polling.
 */
#include "game/platform/compliance/RealNameClient.h"

#include <chrono>
#include <optional>

#include "engine/async/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpService.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/RealNameWire.h"
#include "game/platform/compliance/VerifiedAdultEventArgs.h"
#include "game/platform/compliance/VerifiedFailedEventArgs.h"
#include "game/platform/compliance/VerifiedQuitGameArgs.h"
#include "game/platform/compliance/VerifiedTipsArgs.h"
#include "game/platform/compliance/VerifiedUnderageEventArgs.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/pools/ReferencePool.h"
#include "game/platform/RootComponents.h"

namespace Quillmere {

namespace {

constexpr const char* kServicePath = "/polymerization-tools/antiindulge/";
// Shorter than the poll: one request in flight at a time.
constexpr std::chrono::seconds kRequestTimeout{15};

// A request's outcome for the log: the status or the kind of failure, never the address,
// the headers or the body.
std::string Outcome(const eng::HttpResponse& r) {
    if (r.transportOk()) return "状态 " + std::to_string(r.status);
    return r.error.empty() ? std::string("no answer") : r.error;
}

std::string PlayerQuery(const std::string& gameId, const std::string& cardId) {
    return "gameid=" + eng::UrlEncode(gameId) + "&cardid=" + eng::UrlEncode(cardId);
}

std::shared_ptr<eng::HttpCall> Send(eng::HttpRequest request) {
    // Set here so that all requests share one limit and a service that does not answer cannot hold
    // a routine for good.
    request.timeout = kRequestTimeout;
    return eng::HttpService::Client().Send(std::move(request));
}

}  // namespace

std::string RealNameClient::VerifyAddress(const std::string& serviceUrl, const std::string& name,
                                          const std::string& number) {
    // The encoding keeps a name with Chinese characters, a blank or an & from breaking the query.
    return serviceUrl + "?cardno=" + eng::UrlEncode(number) + "&name=" + eng::UrlEncode(name);
}

std::string RealNameClient::RecordAddress(const std::string& serviceUrl) {
    return serviceUrl + kServicePath + "set-auth-status";
}

std::string RealNameClient::PlayTimeAddress(const std::string& serviceUrl, const std::string& gameId,
                                            const std::string& cardId) {
    return serviceUrl + kServicePath + "game-duration-today?" + PlayerQuery(gameId, cardId);
}

std::string RealNameClient::AuthStatusAddress(const std::string& serviceUrl, const std::string& gameId,
                                              const std::string& cardId) {
    return serviceUrl + kServicePath + "get-auth-status?" + PlayerQuery(gameId, cardId);
}

template <class E>
void RealNameClient::Raise(std::unique_ptr<E> e) {
    // The event passes to Fire; with no event component it is destroyed here, while any state the
    // owner has already stored stays.
    if (EventComponent* events = RootComponents::event.Get()) events->Fire(owner_.EventSender(), std::move(e));
    else eng::Log::Error("No event component: a real-name result is dropped");
}

void RealNameClient::RaiseFailed() { Raise(ReferencePool::Acquire<VerifiedFailedEventArgs>()); }

void RealNameClient::RaiseQuit(bool onlineTimeUp) {
    auto e = ReferencePool::Acquire<VerifiedQuitGameArgs>();
    // True means the day's play time is used up, false means curfew.
    e->IsOnlineTimeup = onlineTimeUp;
    e->Tips = "";
    Raise(std::move(e));
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references to them could dangle. The owner is held by reference and has to outlive the routine.
eng::Task RealNameClient::Verify(RealNameOwner& owner, std::string name, std::string number) {
    RealNameClient self(owner);
    const KitSettings& kit = KitSettings::Current();
    owner.AddText("开始向阿里验证信息");
    if (kit.identityServiceUrl.empty() || kit.identityAppCode.empty()) {
        eng::Log::Error("The identity-card service is not configured (identityServiceUrl, identityAppCode)");
        owner.AddText("网络错误");
        self.RaiseFailed();
        co_return;
    }
    owner.AddText("开始请求......");
    // call stays in the coroutine frame, which keeps the raw pointer in the wait condition and the
    // response reference below valid.
    auto call = Send(eng::HttpRequest::Get(VerifyAddress(kit.identityServiceUrl, name, number),
                                           {{"Authorization", "APPCODE " + kit.identityAppCode}}));
    {
        // A named wait: GCC 12 destroys some temporaries of a co_await expression twice.
        eng::WaitUntil answered([raw = call.get()] { return raw->done(); });
        co_await answered;
    }
    const eng::HttpResponse& answer = call->response();
    // No answer, a timeout and an error status end alike: a failed verdict and nothing stored.
    if (!answer.statusOk()) {
        self.RaiseFailed();
        owner.AddText("网络错误");
        eng::Log::Warning("网络错误. ({})", Outcome(answer));
        co_return;
    }
    const std::optional<ALiRes> res = ALiRes::FromJson(answer.body);
    // The on-screen log gets the status and the short result text, not the body, which also
    // carries the birthday.
    owner.AddText("下载信息是：" + Outcome(answer) + (res && res->resp ? "，desc " + res->resp->desc : std::string()));
    owner.AddText("开始解析数据");
    if (!res) {
        owner.AddText("aLiRes is null.--->>>(" + std::to_string(answer.body.size()) + " bytes)");
        eng::Log::Warning("The verification answer cannot be read ({} bytes)", answer.body.size());
        self.RaiseFailed();
        co_return;
    }
    // 匹配 means that the name and number match; an answer without resp counts as no match.
    if (!res->resp || res->resp->desc != "匹配") {
        owner.AddText("身份验证失败,进入游客模式");
        eng::Log::Info("身份验证失败,进入游客模式");
        self.RaiseFailed();
        co_return;
    }
    // The age is worked out from this date, so a matching answer without a readable birthday
    // cannot be sorted into adult or minor and counts as failed.
    const std::optional<CalendarDate> birthday =
        res->data ? RealNameRules::ParseBirthday(res->data->birthday) : std::nullopt;
    if (!birthday) {
        owner.AddText("身份验证失败,进入游客模式");
        eng::Log::Warning("The verification answer has no readable birthday");
        self.RaiseFailed();
        co_return;
    }
    owner.AddText("验证成功第一步：储存信息到远端");
    // The record request; its outcome does not hold up the verification.
    if (std::shared_ptr<eng::HttpCall> record = self.SendRecord(kit, name, number)) {
        eng::WaitUntil recorded([raw = record.get()] { return raw->done(); });
        co_await recorded;
        self.FinishRecord(record->response());
    }

    const bool adult = RealNameRules::IsAdult(*birthday, RealNameRules::Today());
    // Stored before the event and the polling: Poll reads the number back through VerifiedNumber,
    // and a listener finds the state in place.
    owner.StoreVerified(number, adult ? RealNameOwner::kAdult : RealNameOwner::kUnderage);
    owner.AddText("验证成功第二步：本地处理");
    if (!adult) {
        owner.AddText("验证成功,未成年.");
        self.Raise(ReferencePool::Acquire<VerifiedUnderageEventArgs>());
        owner.StartUpdateOnlineTime();
    } else {
        owner.AddText("验证成功,成年.");
        self.Raise(ReferencePool::Acquire<VerifiedAdultEventArgs>());
    }
    eng::Log::Info("Verified {}", RealNameRules::MaskIdentity(number));
}

std::shared_ptr<eng::HttpCall> RealNameClient::SendRecord(const KitSettings& kit, const std::string& name,
                                                          const std::string& number) {
    owner_.AddText("发送储存请求");
    if (kit.complianceServiceUrl.empty()) {
        eng::Log::Warning("The compliance service is not configured (complianceServiceUrl); nothing is recorded");
        owner_.AddText("网络错误....");
        return nullptr;
    }
    return Send(eng::HttpRequest::PostJson(RecordAddress(kit.complianceServiceUrl), PlayerInfo{kit.gameId, number, name}.ToJson()));
}

void RealNameClient::FinishRecord(const eng::HttpResponse& answer) {
    if (!answer.statusOk()) {
        eng::Log::Warning("The record request failed ({})", Outcome(answer));
        owner_.AddText("网络错误....");
        return;
    }
    eng::Log::Info("Form upload complete! data Is:{0}", Outcome(answer));
    owner_.AddText("远端存储数据成功.");
}

eng::Task RealNameClient::Poll(RealNameOwner& owner) {
    RealNameClient self(owner);
    for (;;) {
        // Fetched anew each round, so changed settings can take effect; without an address the
        // round warns and then waits like the others.
        const KitSettings& kit = KitSettings::Current();
        if (kit.complianceServiceUrl.empty()) {
            eng::Log::Warning("Error:{0}", "the compliance service is not configured (complianceServiceUrl)");
        } else {
            auto call = Send(eng::HttpRequest::Get(PlayTimeAddress(kit.complianceServiceUrl, kit.gameId, owner.VerifiedNumber())));
            eng::WaitUntil answered([raw = call.get()] { return raw->done(); });
            co_await answered;
            self.ReadPlayTime(call->response());
        }
        // The wait begins after the answer has been read, so a slow answer delays the next request
        // instead of overlapping it.
        co_await eng::WaitForSecondsRealtime(kPollSeconds);
    }
}

void RealNameClient::ReadPlayTime(const eng::HttpResponse& answer) {
    const std::optional<UserOnlineResult> result =
        answer.statusOk() ? UserOnlineResult::FromJson(answer.body) : std::nullopt;
    if (!result) {
        // Unreadable is a failed poll, retried at the next one; never a curfew.
        eng::Log::Warning("Error:{0}", answer.statusOk() ? std::string("the answer cannot be read") : Outcome(answer));
        return;
    }
    // An answer without content counts as no time played today.
    const long long duration = result->content ? result->content->duration_today : 0;
    owner_.AddText("请求的数据是：can_play " + std::to_string(result->can_play) + "，is_holiday " +
                   std::to_string(result->is_holiday) + "，duration_today " + std::to_string(duration));
    const PlayTimeDecision d = RealNameRules::Decide(result->can_play, result->is_holiday, duration, !owner_.FirstAnswerSeen());
    // Curfew ends the handling here: PlayMinutes and FirstAnswerSeen keep their earlier values, so
    // the tips can still come with the first answer outside the curfew.
    if (d.curfew) {
        owner_.AddText("宵禁");
        RaiseQuit(false);
        return;
    }
    owner_.PlayMinutes() = d.canPlayMinutes;
    if (d.showTips) {
        owner_.AddText("第一次运行");
        auto e = ReferencePool::Acquire<VerifiedTipsArgs>();
        e->IsHoliday = d.isHoliday;
        e->LeftTime = d.leftMinutes;
        Raise(std::move(e));
        // Written through the reference the owner returns; later polls then pass false as the last
        // argument of Decide.
        owner_.FirstAnswerSeen() = true;
    }
    // Tested apart from the tips, so one answer may bring both. Nothing here ends the polling, so
    // the quit event is raised again for each later answer that says the time is up.
    if (d.timeUp) {
        owner_.AddText("到时间上限,弹出退出弹窗");
        RaiseQuit(true);
    }
}

}  // namespace Quillmere
