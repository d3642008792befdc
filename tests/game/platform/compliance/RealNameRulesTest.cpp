/*
 * Checks the rules, the JSON types and the service addresses of the real-name check by direct
 * calls, with no scene, no network and no state shared between the tests. They cover the stages an
 * entry passes through: number and name are checked and trimmed, built into an address, and the
 * answer is parsed into optional values. The birthday in it then decides between adult and minor,
 * and for a minor the play-time answer is turned into a decision. Most cases sit in tables, and
 * dates are passed in, so no result depends on the clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/platform/compliance/RealNameClient.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/RealNameWire.h"
#include "support/TestIdentity.h"

using namespace Quillmere;

// A number is 18 ASCII characters: 17 digits, then a digit or an x in either case. Only the form
// is judged: 00000019900307002 is accepted with 1 and with x at its end, although a check digit
// could fit just one of them. Full-width digits are refused.
TEST(RealNameRules, IdentityNumbersAndNames) {
    struct Case {
        const char* number;
        bool ok;
    } numbers[] = {
        {testidentity::kNumber, true},  // the tests' own number passes the entry check
        {"000000199003070021", true}, {"00000019900307002x", true},
        {"00000019900307002", false},  // 17 characters
        {"0000001990030700211", false}, {"00000019900307X021", false}, {"0000001990030700a1", false},
        {"", false}, {" 00000019900307002", false}, {"０００００００１９９００３０７００２", false},
    };
    for (const Case& c : numbers) EXPECT_EQ(RealNameRules::IsIdentityNumber(c.number), c.ok) << c.number;

    // Each of these characters takes three bytes in UTF-8, so the limit of 30 has to be counted in
    // characters; the 31st, added in the table below, goes over it.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "张";
    // The name with a zero byte is built with an explicit length. As a plain literal it would end
    // at "a" and pass as an ordinary name.
    struct NameCase {
        std::string name;
        bool ok;
    } names[] = {
        {"张三", true}, {"A&B=C", true}, {thirty, true},  // thirty characters (ninety bytes) fit
        {thirty + "三", false}, {"", false}, {"张\n三", false}, {std::string("a\0b", 3), false},
        {"\xE5\xBC", false},  // cut in the middle of a character
        {" ", false}, {"   ", false}, {"\u3000", false}, {"\u00A0\u200B", false},  // blanks only
        {"张 三", true},
    };
    for (const NameCase& c : names) EXPECT_EQ(RealNameRules::IsName(c.name), c.ok) << c.name;

    // Ordinary and full-width blanks are removed from both ends and kept inside. Text that is not
    // valid UTF-8 comes back unchanged, even with its trailing blank.
    struct TrimCase {
        const char* entered;
        const char* sent;
    } trims[] = {
        {"  张三 ", "张三"}, {"\u3000张 三\u3000", "张 三"}, {"   ", ""}, {"A&B", "A&B"}, {"\xE5\xBC ", "\xE5\xBC "},
    };
    for (const TrimCase& c : trims) EXPECT_EQ(RealNameRules::TrimName(c.entered), c.sent) << c.entered;

    // The first three characters and the last stay readable, with a star for each of the 14
    // between, so the length is kept.
    EXPECT_EQ(RealNameRules::MaskIdentity(testidentity::kNumber), "000**************X");
}

TEST(RealNameRules, AdultFromThe18thBirthdayByTheCalendar) {
    struct Case {
        CalendarDate birthday, today;
        bool adult;
    } cases[] = {
        {{2008, 6, 15}, {2026, 6, 14}, false},  // the day before
        {{2008, 6, 15}, {2026, 6, 15}, true},   // the day of the 18th birthday
        {{2008, 2, 29}, {2026, 2, 28}, false},  // born on a leap day: of age on 1 March
        {{2008, 2, 29}, {2026, 3, 1}, true},
        {{2004, 2, 29}, {2022, 2, 28}, false},
        {{2008, 12, 31}, {2027, 1, 1}, true},
        {{2009, 1, 1}, {2026, 12, 31}, false},
    };
    // The years alone do not decide. From 2008-12-31 to 2027-01-01 they differ by 19, yet the
    // player has only just turned 18; from 2009-01-01 to 2026-12-31 they differ by 17, one day
    // short of the birthday.
    for (const Case& c : cases) {
        EXPECT_EQ(RealNameRules::IsAdult(c.birthday, c.today), c.adult)
            << c.birthday.year << "-" << c.birthday.month << "-" << c.birthday.day << " on " << c.today.year << "-"
            << c.today.month << "-" << c.today.day;
    }
}

TEST(RealNameRules, BirthdaysInTheUsualFormsAndNothingElse) {
    const CalendarDate d{1990, 3, 7};
    EXPECT_EQ(RealNameRules::ParseBirthday("1990-03-07"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("1990-3-7"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("1990/03/07"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("19900307"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("1990年3月7日"), d);
    // A time after a blank is ignored, while any other tail, such as the x in the list below,
    // makes the whole text unreadable.
    EXPECT_EQ(RealNameRules::ParseBirthday("1990-03-07 00:00:00"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("2004-02-29"), (CalendarDate{2004, 2, 29}));
    // The date must exist in the calendar: 2003 has no 29 February, and month 0, day 99 and year 0
    // are refused. Both separators must also be the same, so 1990-03/07 fails.
    for (const char* bad : {"", "1990", "1990-02-30", "2003-02-29", "1990-13-01", "1990-03/07", "19900399", "abc",
                            "1990-03-07x", "0000-01-01", "1990-00-10"}) {
        EXPECT_FALSE(RealNameRules::ParseBirthday(bad).has_value()) << bad;
    }
}

TEST(RealNameRules, PlayTimeAnswers) {
    // can_play 0 is the curfew, whatever else the answer says.
    EXPECT_TRUE(RealNameRules::Decide(0, 1, 0, true).curfew);
    // Any value tried here other than 1 counts as the curfew, not just 0.
    EXPECT_TRUE(RealNameRules::Decide(2, 0, 0, false).curfew);

    // The last argument marks the first answer of a run, and only then are the tips shown. 5399 /
    // 60 gives 89 full minutes, and 90 - 89 leaves 1; one second more brings the remainder to 0
    // and sets timeUp.
    PlayTimeDecision first = RealNameRules::Decide(1, 0, 5399, true);  // 89 minutes played
    EXPECT_FALSE(first.curfew);
    EXPECT_TRUE(first.showTips);
    EXPECT_EQ(first.leftMinutes, 1);
    EXPECT_FALSE(first.isHoliday);
    EXPECT_FALSE(first.timeUp);
    PlayTimeDecision next = RealNameRules::Decide(1, 0, 5400, false);
    EXPECT_FALSE(next.showTips);
    EXPECT_TRUE(next.timeUp);

    // The same 5400 seconds that use up an ordinary day leave 180 - 90 = 90 minutes on a holiday.
    PlayTimeDecision holiday = RealNameRules::Decide(1, 1, 5400, true);
    EXPECT_TRUE(holiday.isHoliday);
    EXPECT_EQ(holiday.leftMinutes, 90);
    EXPECT_FALSE(holiday.timeUp);
    PlayTimeDecision notOne = RealNameRules::Decide(1, 2, 5400, true);
    EXPECT_FALSE(notOne.isHoliday) << "only 1 is a holiday";
    EXPECT_TRUE(notOne.timeUp);
    // More than the allowance, or a negative duration: the remaining time stays in 0..allowance.
    EXPECT_EQ(RealNameRules::Decide(1, 0, 99999, true).leftMinutes, 0);
    // Without the upper bound, -600 seconds would give 90 + 10 = 100 minutes.
    EXPECT_EQ(RealNameRules::Decide(1, 0, -600, true).leftMinutes, 90);
}

TEST(RealNameWire, AnswersAreReadStrictly) {
    auto ok = ALiRes::FromJson(R"({"resp":{"code":0,"desc":"匹配"},"data":{"sex":"男","address":"x","birthday":"2000-01-02"}})");
    ASSERT_TRUE(ok.has_value());
    ASSERT_TRUE(ok->resp && ok->data);
    EXPECT_EQ(ok->resp->desc, "匹配");
    EXPECT_EQ(ok->data->birthday, "2000-01-02");

    // A field of the wrong type falls back to 0 or an empty text without spoiling the answer, and
    // a missing object stays an empty optional. Code that uses resp or data must therefore test
    // them first.
    auto noData = ALiRes::FromJson(R"({"resp":{"code":"zero","desc":7}})");
    ASSERT_TRUE(noData.has_value());
    EXPECT_FALSE(noData->data.has_value());
    EXPECT_EQ(noData->resp->code, 0);
    EXPECT_EQ(noData->resp->desc, "");
    // The whole text must be one JSON object: other kinds of value, an unfinished object and
    // anything after the closing brace give no value.
    for (const char* bad : {"", "null", "[1]", "{", "\"text\"", "{\"resp\":1}x"}) {
        EXPECT_FALSE(ALiRes::FromJson(bad).has_value()) << bad;
    }
    // The parser must return without a value here and not run out of stack on 100000 nested
    // arrays.
    std::string deep(100000, '[');
    EXPECT_FALSE(ALiRes::FromJson("{\"data\":" + deep).has_value());

    auto online = UserOnlineResult::FromJson(
        R"({"result":"ok","message":"","is_holiday":1,"can_play":1,"content":{"duration_today":120,"last_online_timestamp":1800000000000}})");
    ASSERT_TRUE(online.has_value());
    EXPECT_EQ(online->can_play, 1);
    EXPECT_EQ(online->is_holiday, 1);
    EXPECT_EQ(online->content->duration_today, 120);
    EXPECT_EQ(online->content->last_online_timestamp, 1800000000000);
    // Without a readable can_play there is nothing to decide: never a curfew by accident. Allowed
    // play without a readable duration is as unreadable: never "nothing played yet".
    for (const char* bad : {"{}", R"({"can_play":"1"})", R"({"can_play":1.5})", "<html>", "{\"can_play\":1",
                            R"({"can_play":1})", R"({"can_play":1,"content":7})", R"({"can_play":1,"content":{}})",
                            R"({"can_play":1,"content":{"duration_today":"lots"}})",
                            R"({"can_play":1,"content":{"duration_today":1e300}})",
                            R"({"can_play":1,"content":{"duration_today":99999999999999999999999}})",
                            R"({"can_play":1,"content":{"duration_today":-60}})",
                            R"({"can_play":1,"content":{"duration_today":60.5}})",
                            R"({"can_play":1,"content":{"duration_today":null}})",
                            R"({"can_play":0,"content":{"duration_today":"lots"}})"}) {
        EXPECT_FALSE(UserOnlineResult::FromJson(bad).has_value()) << bad;
    }
    // The curfew needs no duration.
    auto curfew = UserOnlineResult::FromJson(R"({"can_play":0})");
    ASSERT_TRUE(curfew.has_value());
    EXPECT_EQ(curfew->can_play, 0);
    // The largest signed 64-bit value must arrive exactly. Read through a double it would round up
    // to one more, which no longer fits.
    auto largest = UserOnlineResult::FromJson(R"({"can_play":1,"content":{"duration_today":9223372036854775807}})");
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->content->duration_today, INT64_MAX);

    // The text is compared whole, so the order of the members counts too. The quote inside the
    // name is escaped, while the other characters stay as UTF-8.
    EXPECT_EQ((PlayerInfo{"5", testidentity::kNumber, "张\"三"}).ToJson(),
              std::string(R"({"gameid":"5","cardid":")") + testidentity::kNumber + R"(","realname":"张\"三"})");
}

TEST(RealNameClient, ServiceAddresses) {
    const std::string base = "https://compliance.example.test";
    // Values are percent-encoded byte by byte, so 张 becomes %E5%BC%A0. The "5&x=1" and "1#2" cases
    // show why: unencoded, the first would add a parameter x and the second would cut the address
    // off at the #.
    struct Case {
        std::string built, expected;
    } cases[] = {
        {RealNameClient::VerifyAddress("https://id.example.test/verify", "张&三", "00000019900307002X"),
         "https://id.example.test/verify?cardno=00000019900307002X&name=%E5%BC%A0%26%E4%B8%89"},
        {RealNameClient::RecordAddress(base), base + "/polymerization-tools/antiindulge/set-auth-status"},
        {RealNameClient::PlayTimeAddress(base, "5", "00000019900307002X"),
         base + "/polymerization-tools/antiindulge/game-duration-today?gameid=5&cardid=00000019900307002X"},
        {RealNameClient::AuthStatusAddress(base, "5", "00000019900307002X"),
         base + "/polymerization-tools/antiindulge/get-auth-status?gameid=5&cardid=00000019900307002X"},
        {RealNameClient::AuthStatusAddress(base, "5&x=1", "1#2"),
         base + "/polymerization-tools/antiindulge/get-auth-status?gameid=5%26x%3D1&cardid=1%232"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}
