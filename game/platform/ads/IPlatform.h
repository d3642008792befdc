#pragma once
// A platform bridge: every advertising and service request of the kit, as the host of one
// app platform understands it. A bool result is true when the host call was made without
// error (a request that calls nothing answers true).
#include <string>
#include <vector>

#include "game/platform/settings/KitEnums.h"

namespace Quillmere {

using ArgList = std::vector<std::string>;

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual bool IsFreeApp() = 0;
    virtual bool IsQuitPermitted() = 0;
    virtual int GetAppType(const ArgList& args) = 0;
    virtual bool ShowRewardedVideoAd(const ArgList& args) = 0;
    virtual bool ShowBannerAd(const ArgList& args) = 0;
    virtual bool CleanPackageData(const ArgList& args) = 0;
    virtual bool ShowInterstitialAd(const ArgList& args) = 0;
    virtual bool ShowInterstitialAd2(const ArgList& args) = 0;
    virtual bool ShowOpenReward(const ArgList& args) = 0;
    virtual bool BaoXiang(const ArgList& args) = 0;
    virtual bool ShowAutoNative(const ArgList& args) = 0;
    virtual bool ShowInterstitialVideoAd(const ArgList& args) = 0;
    virtual bool ShowFullScreenAd(const ArgList& args) = 0;
    virtual bool Pay(int amount, const ArgList& args) = 0;
    virtual bool Replenishment(const ArgList& args) = 0;
    virtual bool MoreWonderful(const ArgList& args) = 0;
    virtual bool ContactCustomerService(const ArgList& args) = 0;
    virtual bool PrivacyPolicy(const ArgList& args) = 0;
    virtual Language GetAppLanguage(const ArgList& args) = 0;
    virtual bool Quit(const ArgList& args) = 0;
};

}  // namespace Quillmere
