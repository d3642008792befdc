#include "game/platform/settings/KitEnums.h"

#include <array>
#include <utility>

namespace Quillmere {

namespace {
constexpr std::array<const char*, 19> kGamePlatformNames = {
    "Hw",     "HwOverseas", "Oppo", "Vivo", "Google",   "Toutiao", "Xm",   "Mz",   "Harmony", "HwQg",
    "OppoQg", "VivoQg",     "Qq",   "Wx",   "Bilibili", "Zfb",     "BdQg", "TtoQg", "W4399"};
constexpr std::array<const char*, 4> kAppPlatformNames = {"Pc", "Android", "Ios", "Harmony"};
constexpr std::array<const char*, 3> kLanguageNames = {"Unspecified", "ChineseSimplified", "English"};
}  // namespace

std::string ToString(AppPlatform value) {
    const int v = static_cast<int>(value);
    return v >= 0 && v < 4 ? kAppPlatformNames[v] : std::to_string(v);
}

std::string ToString(GamePlatform value) {
    const int v = static_cast<int>(value) - 100;
    return v >= 0 && v < 19 ? kGamePlatformNames[v] : std::to_string(static_cast<int>(value));
}

std::string ToString(Language value) {
    const int v = static_cast<int>(value);
    return v >= 0 && v < 3 ? kLanguageNames[v] : std::to_string(v);
}

bool TryParseGamePlatformName(const std::string& text, GamePlatform& out) {
    for (size_t i = 0; i < kGamePlatformNames.size(); ++i)
        if (text == kGamePlatformNames[i]) {
            out = static_cast<GamePlatform>(100 + static_cast<int>(i));
            return true;
        }
    return false;
}

bool TryParseAppPlatformName(const std::string& text, AppPlatform& out) {
    for (size_t i = 0; i < kAppPlatformNames.size(); ++i)
        if (text == kAppPlatformNames[i]) {
            out = static_cast<AppPlatform>(i);
            return true;
        }
    return false;
}

Language LanguageFromInt(int value) {
    return value == 1 || value == 2 ? static_cast<Language>(value) : Language::Unspecified;
}

}  // namespace Quillmere
