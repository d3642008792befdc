/*
 * Keeps the host method names in one place as compile-time strings. AppPlatformBase passes them to
 * the host call, which finds the method by this text, so a typing error here shows up only as a
 * failed call at run time.
 */
#pragma once
// The names of the host methods the kit calls.
namespace Quillmere::Constant {
// The identifiers are for the C++ side and may be renamed freely; the texts must match the host's
// methods exactly.
struct AdMethodName {
    static constexpr const char* ShowRewardedVideoAd = "ShowRewardedVideoAd";
    static constexpr const char* ShowBannerAd = "ShowBannerAd";
    static constexpr const char* CleanPackageData = "CleanPackageData";
    static constexpr const char* ShowInterstitialAd = "ShowInterstitialAd";
    static constexpr const char* ShowInterstitialAd2 = "ShowInterstitialAd2";
    static constexpr const char* ShowOpenReward = "ShowOpenReward";
    static constexpr const char* BaoXiang = "BaoXiang";
    static constexpr const char* ShowAutoNative = "ShowAutoNative";
    static constexpr const char* ShowInterstitialVideoAd = "ShowInterstitialVideoAd";
    static constexpr const char* ShowFullScreenAd = "ShowFullScreenAd";
    static constexpr const char* Pay = "Pay";
    static constexpr const char* Replenishment = "Replenishment";
    static constexpr const char* MoreWonderful = "MoreWonderful";
    // The one entry whose text differs from its identifier, so the text cannot be derived from the
    // name.
    static constexpr const char* ContactCustomerService = "ShowContact";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* GetAppLanguage = "GetAppLanguage";
    static constexpr const char* GetAppType = "GetAppType";
    static constexpr const char* IsQuitPermitted = "IsQuitPermitted";
    static constexpr const char* Quit = "Quit";
};
}  // namespace Quillmere::Constant
