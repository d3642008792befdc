/*
 * Walks the pattern once from left to right, copying plain characters, reducing doubled braces and
 * putting arguments in place of numbered placeholders. The text grows in a local string, so a
 * failure drops the partial result. On success the error string is left untouched.
 */
#include "engine/core/TextFormat.h"

namespace eng {

namespace TextFormat {
std::optional<std::string> Positional(std::string_view pattern, const std::vector<std::string>& args,
                                      std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The brace that closes a placeholder is consumed further down, so one seen here is either
        // half of a pair or alone.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("a lone '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Checked before any digits are read, so "{{0}}" comes out as "{0}" and takes no argument.
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        // Reads at most six digits, which keeps index from overflowing; a seventh fails the
        // closing brace test below.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 6) {
            index = index * 10 + static_cast<size_t>(pattern[j] - '0');
            ++j;
        }
        // j == i + 1 means that no digit followed the brace, as in "{}" or "{x}".
        if (j == i + 1 || j >= pattern.size() || pattern[j] != '}')
            return fail("a malformed placeholder at " + std::to_string(i));
        if (index >= args.size())
            return fail("placeholder {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
                        " given)");
        out += args[index];
        // Moves to the closing brace and the loop steps past it, so inserted text is not scanned
        // again.
        i = j;
    }
    return out;
}
}  // namespace TextFormat

}  // namespace eng
