#pragma once
// The checks the real-name entry and the play-time limits rest on, kept apart from the
// panels and routines so each rule is tested on its own.
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// What one play-time answer asks of the game.
struct PlayTimeDecision {
    bool curfew = false;        // play is not allowed at this hour
    bool showTips = false;      // first answer of the run: show the remaining time
    int leftMinutes = 0;        // for the tips; never below 0
    bool isHoliday = false;
    bool timeUp = false;        // today's allowance is used up
    int canPlayMinutes = 0;
};

class RealNameRules {
public:
    static constexpr int kMaxNameCharacters = 30;

    // 17 digits, then a digit or X/x.
    static bool IsIdentityNumber(std::string_view number);
    // Valid UTF-8, at most kMaxNameCharacters characters, no control characters, and at least
    // one that is not a blank.
    static bool IsName(std::string_view name);
    // The name without the blanks around it (spaces of any width); text that is not valid
    // UTF-8 is returned as it is.
    static std::string TrimName(std::string_view name);
    // "110***********123X" style: the first 3 and the last character kept, the rest '*'.
    static std::string MaskIdentity(std::string_view number);

    // "yyyy-mm-dd", "yyyy/mm/dd", "yyyymmdd" or "yyyy年m月d日", optionally followed by a time
    // after a blank or 'T'; a date that does not exist reads as no value.
    static std::optional<CalendarDate> ParseBirthday(std::string_view text);
    // Adult from the 18th birthday on, by the calendar. Someone born on 29 February comes
    // of age on 1 March of a year without one.
    static bool IsAdult(const CalendarDate& birthday, const CalendarDate& today);
    static CalendarDate Today();  // the local date

    // One play-time answer: can_play, is_holiday, duration_today (seconds), and whether it
    // is the first answer of the run.
    static PlayTimeDecision Decide(long long canPlay, long long isHoliday, long long durationTodaySeconds, bool firstAnswer);
};

}  // namespace Quillmere
