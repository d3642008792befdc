#pragma once
// JSON that comes from outside the program (data files, saved tables, input maps, sprite
// files). A walk over a parsed value (copy, compare, dump) recurses once per level, so the
// parser refuses nesting deeper than any file we write; and a value from outside goes into a
// log line only in part, however large it is.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Arrays and objects inside one another, counting the outermost.
constexpr int kJsonMaxDepth = 64;

// The value of text that is exactly one JSON value nested at most maxDepth deep; nullopt
// otherwise, with the reason in *why (when given). Never throws.
std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* why = nullptr,
                                               int maxDepth = kJsonMaxDepth);

// The value as compact JSON for a log line: whole when it is at most maxBytes long, else
// its start (never cutting a character in two) and "... (N bytes)".
std::string JsonForLog(const nlohmann::json& value, size_t maxBytes = 80);

}  // namespace eng
