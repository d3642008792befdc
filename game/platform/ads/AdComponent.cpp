/*
 * Chooses a platform bridge, makes sure a message receiver exists, and forwards requests to that
 * bridge. Init does the choosing; until then, requests fall to a null platform, so callers need no
 * null test. With simulated rewards on, some requests also feed their first argument to the
 * receiver, as if the host had reported it. The receiver is held by a reference and looked up
 * again when that is empty.
 */
#include "game/platform/ads/AdComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/platform/RootComponents.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/ads/NullPlatform.h"
#include "game/platform/ads/PlatformAndroid.h"
#include "game/platform/ads/PlatformHarmony.h"

namespace Quillmere {

namespace {
// The first argument serves as the reward text; an empty list gives an empty string instead of
// reading past its end.
std::string RewardText(const ArgList& args) { return args.empty() ? std::string() : args.front(); }
const char* Word(bool b) { return b ? "True" : "False"; }
}  // namespace

// Copies the switches but not the bridge, the null platform or the receiver. A copy thus shares no
// runtime object with its source and has no bridge until its own InitCurrentPlatform runs.
AdComponent::AdComponent(const AdComponent& other)
    : ComponentBase(other),
      m_IsWhitePackage(other.m_IsWhitePackage),
      m_CurrentPlatformType(other.m_CurrentPlatformType),
      m_CurrentGamePlatformType(other.m_CurrentGamePlatformType),
      m_SimulatedRewards(other.m_SimulatedRewards),
      m_RewardIconEnable(other.m_RewardIconEnable),
      m_IsNeedMuteSound(other.m_IsNeedMuteSound) {}

void AdComponent::SetCurrentAppPlatform(AppPlatform value) {
    m_CurrentPlatformType = value;
    eng::Log::Info("设置当前发布平台为：{0}", ToString(value));
}

bool AdComponent::IsNeedMuteSound() const {
    eng::Log::Info("NeedMute:{0}", Word(m_IsNeedMuteSound));
    return m_IsNeedMuteSound;
}

// The null platform is built on first need and then kept. The pointer is borrowed:
// InitCurrentPlatform may replace the bridge behind it, so fetch it anew for each request, as the
// methods below do.
IPlatform* AdComponent::CurrentGamePlatform() const {
    if (m_CurrentGamePlatform) return m_CurrentGamePlatform.get();
    auto* self = const_cast<AdComponent*>(this);
    if (!self->nullPlatform_) self->nullPlatform_ = std::make_shared<NullPlatform>();
    return self->nullPlatform_.get();
}

// Searches the scene only while the stored reference is empty, and can still return null when no
// receiver is found.
NativeMsgReceiver* AdComponent::GetNativeMsgReceiver() {
    if (m_NativeMsgReceiver) return m_NativeMsgReceiver.Get();
    m_NativeMsgReceiver = eng::FindObjectOfType<NativeMsgReceiver>();
    return m_NativeMsgReceiver.Get();
}

void AdComponent::Init() {
    eng::Log::Info("白包：{0}", Word(m_IsWhitePackage));
    eng::Log::Info("模拟发送奖励：{0}", Word(m_SimulatedRewards));
    eng::Log::Info("当前游戏发布平台：{0}", ToString(m_CurrentPlatformType));
    eng::Log::Info("当前游戏运营平台：{0}", ToString(m_CurrentGamePlatformType));
    // The bridge must be in place before the next two calls, which would otherwise go to the null
    // platform. The result of GetAppType is not used here.
    InitCurrentPlatform();
    GetAppType();
    // On Hw, start-up also sends the replenishment request, with an empty argument list.
    if (m_CurrentGamePlatformType == GamePlatform::Hw) Replenishment();
}

// Picks by app platform, not by the operating platform that Init tests for Hw. On Ios a first call
// leaves no bridge, so requests keep going to the null platform.
void AdComponent::InitCurrentPlatform() {
    switch (m_CurrentPlatformType) {
        case AppPlatform::Harmony: m_CurrentGamePlatform = std::make_shared<PlatformHarmony>(); break;
        case AppPlatform::Ios: break;  // keeps whatever bridge there was
        default: m_CurrentGamePlatform = std::make_shared<PlatformAndroid>(); break;
    }
    // A receiver already in the scene is adopted rather than doubled, so calling this again
    // replaces the bridge but adds no second receiver.
    if (NativeMsgReceiver* found = eng::FindObjectOfType<NativeMsgReceiver>()) {
        eng::Log::Info("已有{0},无需再次添加.", "NativeMsgReceiver");
        m_NativeMsgReceiver = found;
        return;
    }
    eng::GameObject* root = eng::GameObject::Find(RootComponents::kRootName);
    // Without an object of the root's name, the receiver goes on this component's own object.
    if (!root) root = gameObject();
    m_NativeMsgReceiver = root->AddComponent<NativeMsgReceiver>();
    eng::Log::Info("添加{0}到Game Framework.", "NativeMsgReceiver");
}

int AdComponent::GetAppType() { return CurrentGamePlatform()->GetAppType({}); }
bool AdComponent::IsFreeApp() { return CurrentGamePlatform()->IsFreeApp(); }
bool AdComponent::IsQuitPermitted() { return CurrentGamePlatform()->IsQuitPermitted(); }

// Runs the receiver's message handling before returning, so a reward callback can run inside the
// caller's request. Whatever the callback needs must be set up before the request is made.
void AdComponent::SimulateReward(const ArgList& args) {
    if (NativeMsgReceiver* receiver = GetNativeMsgReceiver()) receiver->MsgProcess(RewardText(args));
    else eng::Log::Error("No NativeMsgReceiver: the simulated reward {} goes nowhere", RewardText(args));
}

// Simulation replaces the host call: the bridge is not asked, and the answer is true even if no
// receiver was found.
bool AdComponent::ShowRewardedVideoAd(const ArgList& args) {
    if (m_SimulatedRewards) {
        eng::Log::Info("模拟发送奖励，参数:{0}.", RewardText(args));
        SimulateReward(args);
        return true;
    }
    return CurrentGamePlatform()->ShowRewardedVideoAd(args);
}

// Unlike the rewarded video, the bridge is asked even under simulation, and the simulated reward
// follows. The result is the bridge's alone: if it answers false, the reward is still sent and
// false is returned. Full-screen advertisements and payments work the same way.
bool AdComponent::ShowBannerAd(const ArgList& args) {
    const bool ok = CurrentGamePlatform()->ShowBannerAd(args);
    if (m_SimulatedRewards) SimulateReward(args);
    return ok;
}

bool AdComponent::ShowFullScreenAd(const ArgList& args) {
    const bool ok = CurrentGamePlatform()->ShowFullScreenAd(args);
    if (m_SimulatedRewards) SimulateReward(args);
    return ok;
}

bool AdComponent::Pay(int amount, const ArgList& args) {
    const bool ok = CurrentGamePlatform()->Pay(amount, args);
    if (m_SimulatedRewards) SimulateReward(args);
    return ok;
}

bool AdComponent::ShowOpenReward(const ArgList& a) { return CurrentGamePlatform()->ShowOpenReward(a); }
bool AdComponent::BaoXiang(const ArgList& a) { return CurrentGamePlatform()->BaoXiang(a); }
bool AdComponent::ShowInterstitialAd(const ArgList& a) { return CurrentGamePlatform()->ShowInterstitialAd(a); }
bool AdComponent::ShowInterstitialAd2(const ArgList& a) { return CurrentGamePlatform()->ShowInterstitialAd2(a); }
bool AdComponent::ShowAutoNative(const ArgList& a) { return CurrentGamePlatform()->ShowAutoNative(a); }
bool AdComponent::ShowInterstitialVideoAd(const ArgList& a) { return CurrentGamePlatform()->ShowInterstitialVideoAd(a); }
bool AdComponent::MoreWonderful(const ArgList& a) { return CurrentGamePlatform()->MoreWonderful(a); }
bool AdComponent::ContactCustomerService(const ArgList& a) { return CurrentGamePlatform()->ContactCustomerService(a); }
bool AdComponent::PrivacyPolicy(const ArgList& a) { return CurrentGamePlatform()->PrivacyPolicy(a); }
bool AdComponent::CleanPackageData(const ArgList& a) { return CurrentGamePlatform()->CleanPackageData(a); }
bool AdComponent::Replenishment() { return CurrentGamePlatform()->Replenishment({}); }
Language AdComponent::GetAppLanguage() { return CurrentGamePlatform()->GetAppLanguage({}); }

// The host gets the language as the decimal text of its enum number, so renumbering Language
// changes what is sent. Without a localization component, Unspecified is sent.
bool AdComponent::Quit() {
    const LocalizationComponent* localization = RootComponents::localization.Get();
    const int language = static_cast<int>(localization ? localization->GetLanguage() : Language::Unspecified);
    return CurrentGamePlatform()->Quit({std::to_string(language)});
}

}  // namespace Quillmere
