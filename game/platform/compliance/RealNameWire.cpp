/*
 * Turns the services' JSON into plain structs and writes the record request. Both readers parse
 * the text to an object first, then pull out each field through helpers that treat a missing or
 * wrongly typed value as absent. The identity answer is read leniently, with defaults for what is
 * absent, while the play-time answer is refused when a field the decision rests on cannot be read.
 */
#include "game/platform/compliance/RealNameWire.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace Quillmere {

namespace {

using nlohmann::json;

// Answers are small, flat objects; anything nested deeper than this is refused unread.
constexpr int kMaxDepth = 16;

std::optional<json> ParseObject(std::string_view text) {
    std::optional<json> value = eng::ParseJsonLimited(text, nullptr, kMaxDepth);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::string Text(const json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count: 1.0 and "1" give no value. Unsigned numbers above INT64_MAX are
// refused, since the conversion to int64_t would change them.
std::optional<int64_t> Integer(const json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return it->get<int64_t>();
}

// The pointer leads into o, so it is valid only while the parsed root lives and stays unchanged.
const json* Object(const json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

std::optional<ALiRes> ALiRes::FromJson(std::string_view text) {
    const std::optional<json> root = ParseObject(text);
    if (!root) return std::nullopt;
    ALiRes res;
    if (const json* data = Object(*root, "data")) {
        res.data = ALiPlayerInfo{Text(*data, "sex"), Text(*data, "address"), Text(*data, "birthday")};
    }
    if (const json* resp = Object(*root, "resp")) {
        const int64_t code = Integer(*resp, "code").value_or(0);
        // Tested before narrowing: 4294967297 would otherwise shrink to 1 and pass for a real
        // code. Out of range reads as 0, the same as absent.
        res.resp = ALiResp{static_cast<int>(code >= INT32_MIN && code <= INT32_MAX ? code : 0), Text(*resp, "desc")};
    }
    return res;
}

std::string PlayerInfo::ToJson() const {
    // ordered_json keeps the order of insertion; plain json would sort the keys and put cardid
    // first.
    nlohmann::ordered_json o;
    o["gameid"] = gameid;
    o["cardid"] = cardid;
    o["realname"] = realname;
    // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
    return o.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<UserOnlineResult> UserOnlineResult::FromJson(std::string_view text) {
    const std::optional<json> root = ParseObject(text);
    if (!root) return std::nullopt;
    const std::optional<int64_t> canPlay = Integer(*root, "can_play");
    if (!canPlay) return std::nullopt;
    UserOnlineResult r;
    r.result = Text(*root, "result");
    r.message = Text(*root, "message");
    r.is_holiday = Integer(*root, "is_holiday").value_or(0);
    r.can_play = *canPlay;
    // Allowed play needs today's duration to be judged: without a readable one the answer is
    // unreadable, never "nothing played yet".
    const bool needsDuration = r.can_play == 1;
    const json* c = Object(*root, "content");
    // A bare {"can_play":0} is accepted and leaves content empty, so callers must test content
    // before using it.
    if (!c) {
        if (needsDuration) return std::nullopt;
    } else {
        UserOnlineInfo info;
        info.game_id = Integer(*c, "game_id").value_or(0);
        info.card_id = Text(*c, "card_id");
        info.real_name = Text(*c, "real_name");
        info.auth_status = Text(*c, "auth_status");
        info.last_online_timestamp = Integer(*c, "last_online_timestamp").value_or(0);
        if (c->contains("duration_today")) {
            const std::optional<int64_t> duration = Integer(*c, "duration_today");
            // Applies whatever can_play says: a duration that is present but negative or not an
            // integer rejects the whole answer.
            if (!duration || *duration < 0) return std::nullopt;
            info.duration_today = *duration;
        } else if (needsDuration) {
            return std::nullopt;
        }
        r.content = info;
    }
    return r;
}

}  // namespace Quillmere
