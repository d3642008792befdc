#pragma once
// The facade's helpers: each advertisement request forwarded to the kit root's advertisement
// component, the reward posts, and the kit's text colour and size markup.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/platform/ads/IPlatform.h"

class AdUtils {
public:
    static void ShowBlackAd();
    static void ShowWhiteAd();
    static void ShowBox();
    static void ShowInterstitialAd();
    static void ShowInterstitialAd2();
    static void ShowOpenReward(const Quillmere::ArgList& args);
    static void BaoXiang();
    // Asks for a rewarded video with the list (one empty text when it is empty), registering
    // no callback.
    static void EmptyReward(const Quillmere::ArgList& args = {});
    static void BaoXiangReward(const Quillmere::ArgList& args) { EmptyReward(args); }
    static void ShowReward(std::function<void()> onSuccess);
    // A reward whose action sends the object of that name the named message with param.
    static void ShowReward(const std::string& objectName, const std::string& methodName, const std::string& param);
    static void ShowRewardAD(const std::string& o, const std::string& m, const std::string& p) { ShowReward(o, m, p); }
    static void ShowRewardAd(const std::string& o, const std::string& m, const std::string& p) { ShowReward(o, m, p); }

    static std::string SetColor(const std::string& text, eng::Color colour);
    // Eight upper-case hexadecimal digits, red, green, blue, alpha; channels clamped to 0..255.
    static std::string ToHexString(eng::Color colour);
    static std::string SetSize(const std::string& text, int size);

    static void Notify(const std::string& text, float seconds);
    static void Notify(const std::string& text, eng::Color colour, float seconds);

    template <class T>
    static const T& Log(const T& value);

    static constexpr const char* Hex[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                            "8", "9", "A", "B", "C", "D", "E", "F"};
};

#include <sstream>

#include "engine/core/Log.h"

template <class T>
const T& AdUtils::Log(const T& value) {
    std::ostringstream text;
    text << value;
    eng::Log::Info("{}", text.str());
    return value;
}
