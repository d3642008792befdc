/*
 * Holds the kit's advertising switches next to the bridge that serves its requests. The switches
 * are plain public values that can be set before Init, which reads the platform choice to build
 * the bridge. Changing the platform afterwards changes only the stored value until
 * InitCurrentPlatform runs again. The request methods return what the bridge answers, except where
 * simulated rewards step in.
 */
#pragma once
// The kit's advertisement component on "Game Framework": its switches, the platform bridge it
// picks by the app platform, and every advertising and service request forwarded to it.
// Simulated rewards answer a rewarded request at once through the receiver.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/platform/ComponentBase.h"
#include "game/platform/ads/IPlatform.h"
#include "game/platform/localization/LanguageHost.h"
#include "game/platform/settings/KitEnums.h"

namespace Quillmere {

// Declared without its header because only pointers and references to it are needed here.
class NativeMsgReceiver;

// Also serves as a LanguageHost, so localization code can ask for the app language through that
// base without knowing this class.
class AdComponent : public ComponentBase, public LanguageHost {
public:
    // This switch and the five after it are what the copy constructor carries over; a new switch
    // must be added there too.
    bool m_IsWhitePackage = true;
    AppPlatform m_CurrentPlatformType = AppPlatform::Android;
    GamePlatform m_CurrentGamePlatformType = GamePlatform::Hw;
    bool m_SimulatedRewards = false;
    bool m_RewardIconEnable = false;
    bool m_IsNeedMuteSound = false;

    AdComponent() = default;
    AdComponent(const AdComponent& other);

    void Awake() override {}

    AppPlatform CurrentAppPlatform() const { return m_CurrentPlatformType; }
    void SetCurrentAppPlatform(AppPlatform value);
    GamePlatform CurrentGamePlatformType() const { return m_CurrentGamePlatformType; }
    void SetCurrentGamePlatformType(GamePlatform value) { m_CurrentGamePlatformType = value; }
    bool SimulatedRewards() const { return m_SimulatedRewards; }
    void SetSimulatedRewards(bool value) { m_SimulatedRewards = value; }
    bool RewardIconEnable() const { return m_RewardIconEnable; }
    void SetRewardIconEnable(bool value) { m_RewardIconEnable = value; }
    bool IsNeedMuteSound() const;
    // The bridge in use; a null bridge (logs once, answers false) while none was chosen.
    IPlatform* CurrentGamePlatform() const;
    // Tells a chosen bridge from the null one, which CurrentGamePlatform does not: that returns a
    // non-null pointer in both cases.
    bool HasBridge() const { return m_CurrentGamePlatform != nullptr; }
    NativeMsgReceiver* GetNativeMsgReceiver();

    void Init() override;
    void InitCurrentPlatform();

    int GetAppType();
    // Asks the bridge each time, as nothing is cached. The app type -1 gives true both here and in
    // IsOverseas.
    bool IsSea() { return GetAppType() == -1; }
    bool IsOverseas() { return GetAppType() == -1; }
    bool IsFreeApp();
    bool IsQuitPermitted();
    bool ShowRewardedVideoAd(const ArgList& args);
    bool ShowBannerAd(const ArgList& args);
    bool ShowFullScreenAd(const ArgList& args);
    bool Pay(int amount, const ArgList& args);
    bool ShowOpenReward(const ArgList& args);
    bool BaoXiang(const ArgList& args);
    bool ShowInterstitialAd(const ArgList& args);
    bool ShowInterstitialAd2(const ArgList& args);
    bool ShowAutoNative(const ArgList& args);
    bool ShowInterstitialVideoAd(const ArgList& args);
    bool MoreWonderful(const ArgList& args);
    bool ContactCustomerService(const ArgList& args);
    bool PrivacyPolicy(const ArgList& args);
    bool CleanPackageData(const ArgList& args);
    bool Replenishment();
    Language GetAppLanguage() override;
    bool Quit();
    void ShowGameComment() {}

private:
    void SimulateReward(const ArgList& args);

    std::shared_ptr<IPlatform> m_CurrentGamePlatform;
    // Kept apart from the chosen bridge so that HasBridge stays false while this one answers.
    std::shared_ptr<IPlatform> nullPlatform_;
    // A reference, not ownership: the receiver belongs to the object it sits on.
    eng::Ref<NativeMsgReceiver> m_NativeMsgReceiver;
};

}  // namespace Quillmere
