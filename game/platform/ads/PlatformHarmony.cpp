/*
 * Overrides the requests that HarmonyOS does not pass on. CallHarmony has an empty body and
 * returns nothing, so each method answers a fixed true.
 */
#include "game/platform/ads/PlatformHarmony.h"

namespace Quillmere {

bool PlatformHarmony::ShowRewardedVideoAd(const ArgList& a) {
    // Reduces the list to exactly one text, the first argument or an empty one.
    CallHarmony("GameVideo", {a.empty() ? std::string() : a.front()});
    return true;
}
bool PlatformHarmony::ShowInterstitialAd(const ArgList& a) {
    CallHarmony("ChaPing", a);
    return true;
}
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

}  // namespace Quillmere
