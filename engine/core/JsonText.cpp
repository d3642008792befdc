#include "engine/core/JsonText.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Log.h"

namespace eng {

std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* why, int maxDepth) {
    using nlohmann::json;
    // The callback sees each array and object as it opens, with the number of containers
    // around it; refusing one keeps its contents from being built, so a deep text costs no
    // more than its length before it is turned down.
    bool tooDeep = false;
    const json::parser_callback_t limit = [&](int depth, json::parse_event_t event, json&) {
        if (event != json::parse_event_t::object_start && event != json::parse_event_t::array_start) return true;
        if (depth < maxDepth) return true;
        tooDeep = true;
        return false;
    };
    std::string error;
    try {
        json value = json::parse(text.begin(), text.end(), limit, true, false);
        if (!tooDeep) return value;
    } catch (const json::exception& e) {
        // The parser quotes the token it stopped at, which can be most of the text and hold
        // any bytes at all.
        error = SafeLogText(e.what());
    }
    if (why) *why = tooDeep ? fmt::format("arrays and objects are nested deeper than {} levels", maxDepth) : error;
    return std::nullopt;
}

std::string JsonForLog(const nlohmann::json& value, size_t maxBytes) {
    // The dump escapes control characters below 0x20 only; DEL and the C1 controls are
    // escaped on the way into the line.
    return SafeLogText(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), maxBytes);
}

}  // namespace eng
