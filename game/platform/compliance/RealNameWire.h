#pragma once
// The messages of the real-name services, read and written exactly as they travel:
// the identity-card service's answer (`ALiRes`), the record request body (`PlayerInfo`) and
// the play-time answer (`UserOnlineResult`). Answers are outside input: a reader returns
// no value for text that is not a JSON object, and fields of the wrong type read as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

struct ALiPlayerInfo {
    std::string sex;
    std::string address;
    std::string birthday;
};

struct ALiResp {
    int code = 0;
    std::string desc;
};

struct ALiRes {
    std::optional<ALiPlayerInfo> data;
    std::optional<ALiResp> resp;

    static std::optional<ALiRes> FromJson(std::string_view text);
};

struct PlayerInfo {
    std::string gameid;
    std::string cardid;
    std::string realname;

    // {"gameid":..,"cardid":..,"realname":..} in this order, UTF-8.
    std::string ToJson() const;
};

struct UserOnlineInfo {
    int64_t game_id = 0;
    std::string card_id;
    std::string real_name;
    std::string auth_status;
    int64_t last_online_timestamp = 0;
    int64_t duration_today = 0;  // seconds
};

struct UserOnlineResult {
    std::string result;
    std::string message;
    int64_t is_holiday = 0;
    int64_t can_play = 0;
    std::optional<UserOnlineInfo> content;

    // No value unless the answer is an object holding `can_play` as an integer: without it
    // nothing can be decided, and an unreadable answer must never read as a curfew. With
    // `can_play` 1 it also needs `content` with `duration_today` as a whole number of seconds,
    // 0 or more; a `duration_today` of any other form is unreadable whatever `can_play` says.
    static std::optional<UserOnlineResult> FromJson(std::string_view text);
};

}  // namespace Quillmere
