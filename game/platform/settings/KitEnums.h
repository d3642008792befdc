#pragma once
// The kit's enumerations: how the app is packaged, which store or channel operates it, the
// kit's languages and the stored verification state; with their names as the kit spells them.
#include <string>

namespace Quillmere {

enum class AppPlatform { Pc = 0, Android = 1, Ios = 2, Harmony = 3 };

enum class GamePlatform {
    Hw = 100,
    HwOverseas = 101,
    Oppo = 102,
    Vivo = 103,
    Google = 104,
    Toutiao = 105,
    Xm = 106,
    Mz = 107,
    Harmony = 108,
    HwQg = 109,
    OppoQg = 110,
    VivoQg = 111,
    Qq = 112,
    Wx = 113,
    Bilibili = 114,
    Zfb = 115,
    BdQg = 116,
    TtoQg = 117,
    W4399 = 118,
};

enum class Language { Unspecified = 0, ChineseSimplified = 1, English = 2 };

enum class VerifiedState { NotVerified = 0, Underage = 1, Adult = 2 };

// The name of a defined value; the number for any other.
std::string ToString(AppPlatform value);
std::string ToString(GamePlatform value);
std::string ToString(Language value);

// A defined name, spelled exactly; false for anything else.
bool TryParseGamePlatformName(const std::string& text, GamePlatform& out);
bool TryParseAppPlatformName(const std::string& text, AppPlatform& out);
// A defined value, or Unspecified.
Language LanguageFromInt(int value);

}  // namespace Quillmere
