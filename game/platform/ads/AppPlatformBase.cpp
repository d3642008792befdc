/*
 * Turns the kit's requests into host calls by name. Each request picks a name from Constant and
 * goes through Call, CallInt or CallText, which differ in the kind of answer they ask for and
 * share LogFailure for errors. The quit path asks the host for permission first and then ends the
 * app through the engine or through the host. The app type is the one answer kept between calls,
 * in m_AppType.
 */
#include "game/platform/ads/AppPlatformBase.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "game/platform/ads/Constant.h"

namespace Quillmere {

using Names = Constant::AdMethodName;

namespace {
// In seconds of real time since startup. After this GetAppType stops asking the host and repeats
// the last stored answer.
constexpr float kAppTypeWindowSeconds = 30.0f;

// The whole text must be a number: "-12" gives -12, while "12a", " 12", "+12" and an empty text
// are refused, as is a value too large for int. On "12a" out has already been set to 12 when false
// is returned, so callers must not use out after a failure.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}
}  // namespace

std::string AppPlatformBase::GetArgsStr(const ArgList& args) {
    if (args.empty()) return "空";
    std::string out;
    for (const std::string& a : args) out += a + ";";
    return out;
}

// Returns a literal 0 on failure rather than v, because ParseInt may have left a partial number
// there.
int AppPlatformBase::ParseAppType(const std::optional<std::string>& text) {
    int v = 0;
    if (!text || !ParseInt(*text, v)) return 0;
    return v;
}

// The info branch joins the message first and passes it as the argument of "{}", so braces inside
// the arguments are not read as placeholders.
void AppPlatformBase::LogFailure(const std::string& name, const ArgList& args, const std::string& error) {
    if (LogsFailureAsWarning())
        eng::Log::Warning("调用Android层参数为【{0}】的方法【{1}】时发生错误：{2}", GetArgsStr(args), name, eng::SafeLogText(error));
    else
        eng::Log::Info("{}", "调用Android层参数为【" + GetArgsStr(args) + "】的方法【" + name + "】时发生错误：" + eng::SafeLogText(error));
}

// True means that the host method was called without error, not that an advertisement was shown or
// a payment made.
bool AppPlatformBase::Call(const std::string& name, const ArgList& args) {
    eng::HostResult r = eng::Host::Call(name, args, eng::HostReturn::Nothing);
    if (!r.ok) LogFailure(name, args, r.error);
    return r.ok;
}

bool AppPlatformBase::CallStatic(const std::string& name, const ArgList& args) {
    eng::HostResult r = eng::Host::CallStatic(name, args, eng::HostReturn::Nothing);
    if (!r.ok) LogFailure(name, args, r.error);
    return r.ok;
}

// An empty optional means the call failed, which keeps a failure apart from a host that really
// answered 0. Each caller chooses its own fallback.
std::optional<int> AppPlatformBase::CallInt(const std::string& name, const ArgList& args) {
    eng::HostResult r = eng::Host::Call(name, args, eng::HostReturn::Integer);
    if (!r.ok) {
        LogFailure(name, args, r.error);
        return std::nullopt;
    }
    return r.integer;
}

std::optional<std::string> AppPlatformBase::CallText(const std::string& name, const ArgList& args) {
    eng::HostResult r = eng::Host::Call(name, args, eng::HostReturn::Text);
    if (!r.ok) {
        LogFailure(name, args, r.error);
        return std::nullopt;
    }
    return r.text;
}

// Up to and including 30 s every call asks the host again and overwrites m_AppType; a failed call
// or a text that is no number stores 0. If nobody asks within the window, the type stays at its
// initial 0.
int AppPlatformBase::GetAppType(const ArgList& args) {
    if (eng::Time::realtimeSinceStartup() > kAppTypeWindowSeconds) return m_AppType;
    m_AppType = ParseAppType(CallText(Names::GetAppType, args));
    return m_AppType;
}

// The order of the operands matters: GetAppType refreshes m_AppType before the right side reads
// it. Since failures also give 0, an app whose type could not be learned counts as free.
bool AppPlatformBase::IsFreeApp() { return GetAppType({}) != -1 && m_AppType == 0; }

bool AppPlatformBase::IsQuitPermitted() {
    // A failed call reads as the typed call's 0, which permits: the quit then goes through
    // the engine instead of asking the host, which has just failed, to quit.
    const int raw = CallInt(Names::IsQuitPermitted, {}).value_or(0);
    // Only 0 permits; any other answer, 1 or -1 alike, leaves the quit to the host.
    const bool permitted = raw == 0;
    eng::Log::Info("Quit permitted: {} (host answered {})", permitted, raw);
    return permitted;
}

// A failed call gives Unspecified directly instead of passing a made-up number through
// LanguageFromInt.
Language AppPlatformBase::GetAppLanguage(const ArgList& args) {
    const std::optional<int> raw = CallInt(Names::GetAppLanguage, args);
    return raw ? LanguageFromInt(*raw) : Language::Unspecified;
}

// True means the engine was asked to quit or the host call went through. Only the first argument
// is looked at, and only when the engine path was not taken.
bool AppPlatformBase::Quit(const ArgList& args) {
    if (IsQuitPermitted()) {
        eng::Application::Quit();
        return true;
    }
    if (args.empty()) return Call(Names::Quit, {});
    // The host takes the language as a number; anything else is not passed on as one.
    int language = 0;
    if (!ParseInt(args.front(), language)) {
        eng::Log::Warning("Quit: the argument \"{}\" is not a number; the host is asked without it", eng::SafeLogText(args.front()));
        return Call(Names::Quit, {});
    }
    // The parsed number is written out again, so the host gets a plain decimal form: "007" arrives
    // as "7".
    return Call(Names::Quit, {std::to_string(language)});
}

// From here on each request hands its list to the host unchanged and returns at once. Success is
// reported later, by a message to NativeMsgReceiver that carries the request's id.
bool AppPlatformBase::ShowRewardedVideoAd(const ArgList& a) { return Call(Names::ShowRewardedVideoAd, a); }
bool AppPlatformBase::ShowBannerAd(const ArgList& a) { return Call(Names::ShowBannerAd, a); }
bool AppPlatformBase::CleanPackageData(const ArgList& a) { return Call(Names::CleanPackageData, a); }
bool AppPlatformBase::ShowInterstitialAd(const ArgList& a) { return Call(Names::ShowInterstitialAd, a); }
bool AppPlatformBase::ShowInterstitialAd2(const ArgList& a) { return Call(Names::ShowInterstitialAd2, a); }
bool AppPlatformBase::ShowOpenReward(const ArgList& a) { return Call(Names::ShowOpenReward, a); }
bool AppPlatformBase::BaoXiang(const ArgList& a) { return Call(Names::BaoXiang, a); }
bool AppPlatformBase::ShowAutoNative(const ArgList& a) { return Call(Names::ShowAutoNative, a); }
bool AppPlatformBase::ShowInterstitialVideoAd(const ArgList& a) { return Call(Names::ShowInterstitialVideoAd, a); }
bool AppPlatformBase::ShowFullScreenAd(const ArgList& a) { return Call(Names::ShowFullScreenAd, a); }
bool AppPlatformBase::Pay(int /*amount*/, const ArgList& a) { return Call(Names::Pay, a); }
bool AppPlatformBase::Replenishment(const ArgList& a) { return Call(Names::Replenishment, a); }
bool AppPlatformBase::MoreWonderful(const ArgList& a) { return Call(Names::MoreWonderful, a); }
bool AppPlatformBase::ContactCustomerService(const ArgList& a) { return Call(Names::ContactCustomerService, a); }
bool AppPlatformBase::PrivacyPolicy(const ArgList& a) { return Call(Names::PrivacyPolicy, a); }

}  // namespace Quillmere
