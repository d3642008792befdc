#pragma once
// The same facade as ADManager, with the object-name reward only.
#include <string>

class AdTotalManager {
public:
    struct Instance {
        static void ShowBlackAd();
        static void ShowWhiteAd();
        static void ShowBox();
        static void Show(int addition);
        static void ShowRewardAd(const std::string& callBackObjectName, const std::string& callBackMethodName,
                                 const std::string& param);
    };
};
