#pragma once
// Fills "{0}", "{1}", ... in a pattern with texts. The arguments are only ever inserted: a
// brace in an argument is just a brace. "{{" and "}}" stand for one brace. A placeholder
// without an argument, an unclosed or malformed one, or a lone "}" is an error (the
// message says which), and nothing is filled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace TextFormat {
std::optional<std::string> Positional(std::string_view pattern, const std::vector<std::string>& args,
                                      std::string* error = nullptr);
}

}  // namespace eng
