#pragma once
// The game's door to advertisements: every request goes through AdUtils to the kit root's
// advertisement component and its host bridge. A rewarded advertisement pays its success
// action when the host reports the reward; onFailure is never called.
#include <functional>
#include <string>

class ADManager {
public:
    struct Instance {
        static void ShowBlackAd();
        static void ShowWhiteAd();
        static void ShowBox();
        static void Show(int addition);
        static void ShowRewardAD(std::function<void()> onSuccess, std::function<void()> onFailure = nullptr);
        static void ShowRewardAD(const std::string& callBackObjectName, const std::string& callBackMethodName,
                                 const std::string& param, std::function<void()> onFailure = nullptr);
    };
};
