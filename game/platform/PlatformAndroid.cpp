/*
 * Turns each advertising and service request into one host call: the method picks its constant
 * from Constant::AdMethodName and hands it to Call with the argument list untouched. The bool that
 * Call returns goes straight back to the requester, so no result is altered or remembered here. A
 * host method is therefore chosen only by the constant, and a new request needs both an override
 * and a name.
 */
#include "game/platform/PlatformAndroid.h"

#include "game/platform/Constant.h"

namespace Quillmere {

using Names = Constant::AdMethodName;

bool PlatformAndroid::ShowRewardedVideoAd(const ArgList& a) { return Call(Names::ShowRewardedVideoAd, a); }
bool PlatformAndroid::ShowBannerAd(const ArgList& a) { return Call(Names::ShowBannerAd, a); }
bool PlatformAndroid::CleanPackageData(const ArgList& a) { return Call(Names::CleanPackageData, a); }
bool PlatformAndroid::ShowInterstitialAd(const ArgList& a) { return Call(Names::ShowInterstitialAd, a); }
bool PlatformAndroid::ShowInterstitialAd2(const ArgList& a) { return Call(Names::ShowInterstitialAd2, a); }
bool PlatformAndroid::ShowOpenReward(const ArgList& a) { return Call(Names::ShowOpenReward, a); }
bool PlatformAndroid::BaoXiang(const ArgList& a) { return Call(Names::BaoXiang, a); }
bool PlatformAndroid::ShowAutoNative(const ArgList& a) { return Call(Names::ShowAutoNative, a); }
bool PlatformAndroid::ShowInterstitialVideoAd(const ArgList& a) { return Call(Names::ShowInterstitialVideoAd, a); }
bool PlatformAndroid::ShowFullScreenAd(const ArgList& a) { return Call(Names::ShowFullScreenAd, a); }
// The amount is dropped here and the host receives only the argument list, so two payments with
// equal lists look the same to it.
bool PlatformAndroid::Pay(int /*amount*/, const ArgList& a) { return Call(Names::Pay, a); }
bool PlatformAndroid::Replenishment(const ArgList& a) { return Call(Names::Replenishment, a); }
bool PlatformAndroid::MoreWonderful(const ArgList& a) { return Call(Names::MoreWonderful, a); }
bool PlatformAndroid::ContactCustomerService(const ArgList& a) { return Call(Names::ContactCustomerService, a); }
bool PlatformAndroid::PrivacyPolicy(const ArgList& a) { return Call(Names::PrivacyPolicy, a); }

}  // namespace Quillmere
