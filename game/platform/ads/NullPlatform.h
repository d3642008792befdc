/*
 * Stands in as a full IPlatform so that callers need no null check while no real bridge exists.
 * Each override ignores its arguments and goes through Drop, which holds the only state, the flag
 * for the single warning.
 */
#pragma once
// The bridge before there is one (before the first Init, or with Ios alone): every request is
// dropped, logged once, and answers false, 0 or Unspecified.
#include "game/platform/ads/IPlatform.h"

namespace Quillmere {

// Unlike the HarmonyOS bridge, which answers true for requests it does not pass on, this one
// answers false.
class NullPlatform : public IPlatform {
public:
    bool IsFreeApp() override { return Drop(); }
    bool IsQuitPermitted() override { return Drop(); }
    // The comma operator runs Drop for its warning, discards its false and returns the 0.
    int GetAppType(const ArgList&) override { return Drop(), 0; }
    bool ShowRewardedVideoAd(const ArgList&) override { return Drop(); }
    bool ShowBannerAd(const ArgList&) override { return Drop(); }
    bool CleanPackageData(const ArgList&) override { return Drop(); }
    bool ShowInterstitialAd(const ArgList&) override { return Drop(); }
    bool ShowInterstitialAd2(const ArgList&) override { return Drop(); }
    bool ShowOpenReward(const ArgList&) override { return Drop(); }
    bool BaoXiang(const ArgList&) override { return Drop(); }
    bool ShowAutoNative(const ArgList&) override { return Drop(); }
    bool ShowInterstitialVideoAd(const ArgList&) override { return Drop(); }
    bool ShowFullScreenAd(const ArgList&) override { return Drop(); }
    bool Pay(int, const ArgList&) override { return Drop(); }
    bool Replenishment(const ArgList&) override { return Drop(); }
    bool MoreWonderful(const ArgList&) override { return Drop(); }
    bool ContactCustomerService(const ArgList&) override { return Drop(); }
    bool PrivacyPolicy(const ArgList&) override { return Drop(); }
    Language GetAppLanguage(const ArgList&) override { return Drop(), Language::Unspecified; }
    bool Quit(const ArgList&) override { return Drop(); }

private:
    bool Drop();
    // Kept per object, so a new NullPlatform warns once again.
    bool logged_ = false;
};

}  // namespace Quillmere
