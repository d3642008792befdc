#pragma once
// The HarmonyOS bridge: rewarded videos, interstitials, the open reward, clearing data and the
// privacy page reach no host method there (they answer true); the rest are as on Android.
// Failures are logged at info level.
#include <string>

#include "game/platform/ads/AppPlatformBase.h"

namespace Quillmere {

class PlatformHarmony : public AppPlatformBase {
public:
    bool ShowRewardedVideoAd(const ArgList& args) override;
    bool CleanPackageData(const ArgList& args) override;
    bool ShowInterstitialAd(const ArgList& args) override;
    bool ShowInterstitialAd2(const ArgList& args) override;
    bool ShowOpenReward(const ArgList& args) override;
    bool PrivacyPolicy(const ArgList& args) override;

protected:
    bool LogsFailureAsWarning() const override { return false; }

private:
    void CallHarmony(const std::string& /*name*/, const ArgList& /*args*/) {}
};

}  // namespace Quillmere
