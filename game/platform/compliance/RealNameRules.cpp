/*
 * Holds the rules behind the real-name entry and the play-time limits: name and number checks,
 * birthday parsing, the age rule and the minutes left to play. The small readers share one
 * pattern: they take a position by reference and move it forward only on success, so the public
 * methods can chain them and stop at the first mismatch. Names are walked by code point, so the
 * length limit counts characters, not bytes. Nothing is kept between calls, and only Today reads
 * the clock.
 */
#include "game/platform/compliance/RealNameRules.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace Quillmere {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12 because it indexes the table; ParseBirthday tests the month before calling
// this.
int DaysIn(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `digits` decimal digits at pos (or 1..digits when `upTo`).
bool ReadNumber(std::string_view s, size_t& pos, int digits, bool upTo, int& out) {
    size_t n = 0;
    int value = 0;
    while (pos + n < s.size() && n < static_cast<size_t>(digits) && std::isdigit(static_cast<unsigned char>(s[pos + n]))) {
        value = value * 10 + (s[pos + n] - '0');
        ++n;
    }
    // With upTo a single digit is enough; without it a short run fails. On failure pos and out
    // keep their values.
    if (n == 0 || (!upTo && n != static_cast<size_t>(digits))) return false;
    pos += n;
    out = value;
    return true;
}

// pos may equal s.size() but not exceed it, since substr throws beyond the end.
bool Skip(std::string_view s, size_t& pos, std::string_view token) {
    if (s.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
}

// Decodes one UTF-8 code point; false for malformed or overlong sequences.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length; 0 marks a stray continuation byte or an
    // invalid lead. For 年 (E5 B9 B4) len is 3 and the bits join to 0x5, 0x179, 0x5E74.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point each length may carry, indexed by len. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong; surrogates and values above 0x10FFFF fail too.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
    return true;
}

// The blanks of a name: spaces of every width, the no-break and the zero-width ones.
bool IsBlank(char32_t cp) {
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

std::string RealNameRules::TrimName(std::string_view name) {
    size_t begin = std::string_view::npos, end = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t at = i;
        char32_t cp = 0;
        if (!NextCodePoint(name, i, cp)) return std::string(name);  // refused by IsName as it stands
        if (IsBlank(cp)) continue;
        if (begin == std::string_view::npos) begin = at;
        // Moves only past visible characters, so inner blanks stay and trailing ones drop: " Li Na
        // " gives begin 1, end 6 and "Li Na".
        end = i;
    }
    return begin == std::string_view::npos ? std::string() : std::string(name.substr(begin, end - begin));
}

bool RealNameRules::IsIdentityNumber(std::string_view number) {
    if (number.size() != 18) return false;
    for (size_t i = 0; i < 17; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(number[i]))) return false;
    }
    const char last = number[17];
    return std::isdigit(static_cast<unsigned char>(last)) || last == 'X' || last == 'x';
}

bool RealNameRules::IsName(std::string_view name) {
    int count = 0;
    bool visible = false;
    for (size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        if (!NextCodePoint(name, i, cp)) return false;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return false;
        // Blanks count towards the limit as well, so the name should be trimmed first.
        if (++count > kMaxNameCharacters) return false;
        visible = visible || !IsBlank(cp);
    }
    return visible;
}

std::string RealNameRules::MaskIdentity(std::string_view number) {
    // Masks short text whole; it also keeps the unsigned size() - 4 below from wrapping around.
    if (number.size() <= 4) return std::string(number.size(), '*');
    std::string out(number.substr(0, 3));
    out.append(number.size() - 4, '*');
    out += number.back();
    return out;
}

std::optional<CalendarDate> RealNameRules::ParseBirthday(std::string_view text) {
    size_t pos = 0;
    CalendarDate d;
    if (!ReadNumber(text, pos, 4, false, d.year)) return std::nullopt;
    bool ok = false;
    if (Skip(text, pos, "-") || Skip(text, pos, "/")) {
        // Skip has just passed the separator, so it sits at pos - 1. The second one must match it:
        // "2010-1/5" is refused.
        const char sep = text[pos - 1];
        ok = ReadNumber(text, pos, 2, true, d.month) && pos < text.size() && text[pos] == sep &&
             (++pos, ReadNumber(text, pos, 2, true, d.day));
    } else if (Skip(text, pos, "年")) {
        ok = ReadNumber(text, pos, 2, true, d.month) && Skip(text, pos, "月") && ReadNumber(text, pos, 2, true, d.day) &&
             Skip(text, pos, "日");
    } else {
        // Without separators both fields need two digits, or "2010111" could be split in two ways.
        ok = ReadNumber(text, pos, 2, false, d.month) && ReadNumber(text, pos, 2, false, d.day);
    }
    if (!ok) return std::nullopt;
    if (pos != text.size() && text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
    // The order matters: the month range is tested before DaysIn uses the month as an index.
    // 2023-02-29 fails here because that month has 28 days.
    if (d.year < 1800 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
    return d;
}

bool RealNameRules::IsAdult(const CalendarDate& birthday, const CalendarDate& today) {
    CalendarDate comesOfAge{birthday.year + 18, birthday.month, birthday.day};
    if (comesOfAge.month == 2 && comesOfAge.day == 29 && !IsLeap(comesOfAge.year)) comesOfAge = {comesOfAge.year, 3, 1};
    // Packs a date into one number that sorts by calendar order: 2026-03-01 becomes 20260301.
    const auto key = [](const CalendarDate& d) { return d.year * 10000 + d.month * 100 + d.day; };
    return key(today) >= key(comesOfAge);
}

CalendarDate RealNameRules::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

PlayTimeDecision RealNameRules::Decide(long long canPlay, long long isHoliday, long long durationTodaySeconds,
                                       bool firstAnswer) {
    PlayTimeDecision d;
    // Any value other than 1 is a curfew. The early return leaves the other fields at their
    // defaults, so no tips show even on a first answer.
    if (canPlay != 1) {
        d.curfew = true;
        return d;
    }
    d.isHoliday = isHoliday == 1;
    d.canPlayMinutes = d.isHoliday ? 180 : 90;
    // Whole minutes, rounded down: on a workday 5399 seconds count as 89, leaving 1 minute, while
    // 5400 count as 90, leaving 0 and setting timeUp.
    const long long played = std::max(0LL, durationTodaySeconds) / 60;
    d.showTips = firstAnswer;
    d.leftMinutes = static_cast<int>(std::clamp(d.canPlayMinutes - played, 0LL, static_cast<long long>(d.canPlayMinutes)));
    d.timeUp = played >= d.canPlayMinutes;
    return d;
}

}  // namespace Quillmere
