/*
 * Declares the bridge that AdComponent builds for an app platform other than Harmony and Ios. It
 * adds no fields of its own, so replacing one instance with another loses nothing declared here.
 */
#pragma once
// The Android bridge: every request is the host method of its name.
#include "game/platform/AppPlatformBase.h"

namespace Quillmere {

// Queries such as GetAppType, IsQuitPermitted and Quit are not overridden here, so they keep the
// behaviour inherited through AppPlatformBase.
class PlatformAndroid : public AppPlatformBase {
public:
    bool ShowRewardedVideoAd(const ArgList& args) override;
    bool ShowBannerAd(const ArgList& args) override;
    bool CleanPackageData(const ArgList& args) override;
    bool ShowInterstitialAd(const ArgList& args) override;
    bool ShowInterstitialAd2(const ArgList& args) override;
    bool ShowOpenReward(const ArgList& args) override;
    bool BaoXiang(const ArgList& args) override;
    bool ShowAutoNative(const ArgList& args) override;
    bool ShowInterstitialVideoAd(const ArgList& args) override;
    bool ShowFullScreenAd(const ArgList& args) override;
    bool Pay(int amount, const ArgList& args) override;
    bool Replenishment(const ArgList& args) override;
    bool MoreWonderful(const ArgList& args) override;
    bool ContactCustomerService(const ArgList& args) override;
    bool PrivacyPolicy(const ArgList& args) override;
};

}  // namespace Quillmere
