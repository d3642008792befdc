/*
 * Splits control paths into a lower-case layout and control, so callers can compare them directly.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>

namespace eng::InputControlPath {

std::string ToLower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Parts> Parse(std::string_view path) {
    if (path.size() < 4 || path.front() != '<') return std::nullopt;
    size_t close = path.find('>');
    // An empty layout puts the bracket at 1, as in "<>/a", and is refused.
    if (close == std::string_view::npos || close < 2) return std::nullopt;
    if (close + 1 >= path.size() || path[close + 1] != '/') return std::nullopt;
    std::string_view control = path.substr(close + 2);
    if (control.empty()) return std::nullopt;
    return Parts{ToLower(path.substr(1, close - 1)), ToLower(control)};
}

}  // namespace eng::InputControlPath
