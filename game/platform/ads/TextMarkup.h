#pragma once
// The kit's colour and size markup for texts and log lines.
#include <string>

#include "engine/core/Math.h"

namespace TextMarkup {

// Eight upper-case hexadecimal digits, red, green, blue, alpha; channels clamped to 0..255.
std::string HexOf(eng::Color colour);
std::string Coloured(const std::string& text, eng::Color colour);
std::string Sized(const std::string& text, int size);

}  // namespace TextMarkup
