#pragma once
// The game's door to advertisements. On the desktop there is no advertising host: every
// request is logged and a rewarded advertisement pays its reward at once.
#include <functional>

class ADManager {
public:
    struct Instance {
        static void ShowWhiteAd();
        static void ShowBlackAd();
        static void ShowBox();
        static void ShowRewardAD(std::function<void()> onSuccess, std::function<void()> onFailure = nullptr);
    };
};
