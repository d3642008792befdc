/*
 * Sends requests to the host by two routes. Six of them go through CallHarmony under method names
 * written out here and then report true, whatever the host does. The other nine go through Call
 * with the shared AdMethodName constants and return its result.
 */
#include "game/platform/PlatformHarmony.h"

#include "game/platform/Constant.h"

namespace Quillmere {

using Names = Constant::AdMethodName;

bool PlatformHarmony::ShowRewardedVideoAd(const ArgList& a) {
    // Only the first argument travels, and an empty list becomes one empty string, so the host
    // method gets exactly one argument: a list of two strings arrives as its first.
    CallHarmony("GameVideo", {a.empty() ? std::string() : a.front()});
    return true;
}
bool PlatformHarmony::ShowInterstitialAd(const ArgList& a) {
    CallHarmony("ChaPing", a);
    return true;
}
// Reaches the same host method as ShowInterstitialAd, so the host cannot tell the two requests
// apart.
bool PlatformHarmony::ShowInterstitialAd2(const ArgList& a) {
    CallHarmony("ChaPing", a);
    return true;
}
bool PlatformHarmony::ShowOpenReward(const ArgList& a) {
    CallHarmony("StartGame", a);
    return true;
}
bool PlatformHarmony::CleanPackageData(const ArgList& a) {
    CallHarmony("SetZhuXiao", a);
    return true;
}
bool PlatformHarmony::PrivacyPolicy(const ArgList& a) {
    CallHarmony("YinSi", a);
    return true;
}
bool PlatformHarmony::ShowBannerAd(const ArgList& a) { return Call(Names::ShowBannerAd, a); }
bool PlatformHarmony::BaoXiang(const ArgList& a) { return Call(Names::BaoXiang, a); }
bool PlatformHarmony::ShowAutoNative(const ArgList& a) { return Call(Names::ShowAutoNative, a); }
bool PlatformHarmony::ShowInterstitialVideoAd(const ArgList& a) { return Call(Names::ShowInterstitialVideoAd, a); }
bool PlatformHarmony::ShowFullScreenAd(const ArgList& a) { return Call(Names::ShowFullScreenAd, a); }
bool PlatformHarmony::Pay(int /*amount*/, const ArgList& a) { return Call(Names::Pay, a); }
bool PlatformHarmony::Replenishment(const ArgList& a) { return Call(Names::Replenishment, a); }
bool PlatformHarmony::MoreWonderful(const ArgList& a) { return Call(Names::MoreWonderful, a); }
bool PlatformHarmony::ContactCustomerService(const ArgList& a) { return Call(Names::ContactCustomerService, a); }

}  // namespace Quillmere
