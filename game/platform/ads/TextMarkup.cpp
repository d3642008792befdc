/*
 * Builds the colour and size tags around a text.
 */
#include "game/platform/ads/TextMarkup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextFormat.h"

namespace TextMarkup {

std::string HexOf(eng::Color c) {
    static constexpr const char* kDigits = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        const float scaled = channel * 255.0f;
        // NaN is caught first because clamp would let it through and converting it to int is
        // undefined. The fraction is cut off: 0.5 gives 127.5, then 127, written "7F".
        const int v = std::isnan(scaled) ? 0 : static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

std::string Coloured(const std::string& text, eng::Color colour) {
    return "<color=#" + HexOf(colour) + ">" + text + "</color>";
}

std::string Sized(const std::string& text, int size) {
    // If formatting gives no result, the text is returned without tags.
    return eng::TextFormat::Positional("<size={0}>{1}</size>", {std::to_string(size), text}).value_or(text);
}

}  // namespace TextMarkup
