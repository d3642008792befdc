#pragma once
// What both host bridges share: the host call by name with its error log, every request as the
// host method of its name (ContactCustomerService is "ShowContact"; Pay leaves the amount out),
// the app type asked of the host during the first 30 s, the language and the quit path.
#include <optional>
#include <string>

#include "game/platform/ads/IPlatform.h"

namespace Quillmere {

class AppPlatformBase : public IPlatform {
public:
    bool IsFreeApp() override;
    bool IsQuitPermitted() override;
    int GetAppType(const ArgList& args) override;
    Language GetAppLanguage(const ArgList& args) override;
    bool Quit(const ArgList& args) override;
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

    // "空" for an empty list, else every argument followed by ";".
    static std::string GetArgsStr(const ArgList& args);
    // The app type a host text gives: a strict decimal integer, else 0.
    static int ParseAppType(const std::optional<std::string>& text);

    int appType() const { return m_AppType; }

    // The host call on a static method of the host's player class; a failure is logged as
    // any other host call's.
    bool CallStatic(const std::string& name, const ArgList& args);

protected:
    bool Call(const std::string& name, const ArgList& args);
    std::optional<int> CallInt(const std::string& name, const ArgList& args);
    std::optional<std::string> CallText(const std::string& name, const ArgList& args);
    // How a failed call is logged: a warning, or (HarmonyOS) an info line.
    virtual bool LogsFailureAsWarning() const { return true; }

    int m_AppType = 0;

private:
    void LogFailure(const std::string& name, const ArgList& args, const std::string& error);
};

}  // namespace Quillmere
