#include <gtest/gtest.h>

#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/RealNameWire.h"

using namespace Quillmere;

TEST(RealNameRules, IdentityNumbersAndNames) {
    struct Case {
        const char* number;
        bool ok;
    } numbers[] = {
        {"11010519491231002X", true}, {"110105194912310021", true}, {"11010519491231002x", true},
        {"11010519491231002", false},  // 17 characters
        {"1101051949123100211", false}, {"11010519491231X021", false}, {"1101051949123100a1", false},
        {"", false}, {" 11010519491231002", false}, {"１１０１０５１９４９１２３１００２", false},
    };
    for (const Case& c : numbers) EXPECT_EQ(RealNameRules::IsIdentityNumber(c.number), c.ok) << c.number;

    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "张";
    struct NameCase {
        std::string name;
        bool ok;
    } names[] = {
        {"张三", true}, {"A&B=C", true}, {thirty, true},  // thirty characters (ninety bytes) fit
        {thirty + "三", false}, {"", false}, {"张\n三", false}, {std::string("a\0b", 3), false},
        {"\xE5\xBC", false},  // cut in the middle of a character
    };
    for (const NameCase& c : names) EXPECT_EQ(RealNameRules::IsName(c.name), c.ok) << c.name;

    EXPECT_EQ(RealNameRules::MaskIdentity("11010519491231002X"), "110**************X");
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
    EXPECT_EQ(RealNameRules::ParseBirthday("1990-03-07 00:00:00"), d);
    EXPECT_EQ(RealNameRules::ParseBirthday("2004-02-29"), (CalendarDate{2004, 2, 29}));
    for (const char* bad : {"", "1990", "1990-02-30", "2003-02-29", "1990-13-01", "1990-03/07", "19900399", "abc",
                            "1990-03-07x", "0000-01-01", "1990-00-10"}) {
        EXPECT_FALSE(RealNameRules::ParseBirthday(bad).has_value()) << bad;
    }
}

TEST(RealNameRules, PlayTimeAnswers) {
    // can_play 0 is the curfew, whatever else the answer says.
    EXPECT_TRUE(RealNameRules::Decide(0, 1, 0, true).curfew);
    EXPECT_TRUE(RealNameRules::Decide(2, 0, 0, false).curfew);

    PlayTimeDecision first = RealNameRules::Decide(1, 0, 5399, true);  // 89 minutes played
    EXPECT_FALSE(first.curfew);
    EXPECT_TRUE(first.showTips);
    EXPECT_EQ(first.leftMinutes, 1);
    EXPECT_FALSE(first.isHoliday);
    EXPECT_FALSE(first.timeUp);
    PlayTimeDecision next = RealNameRules::Decide(1, 0, 5400, false);
    EXPECT_FALSE(next.showTips);
    EXPECT_TRUE(next.timeUp);

    PlayTimeDecision holiday = RealNameRules::Decide(1, 1, 5400, true);
    EXPECT_TRUE(holiday.isHoliday);
    EXPECT_EQ(holiday.leftMinutes, 90);
    EXPECT_FALSE(holiday.timeUp);
    // More than the allowance, or a negative duration: the remaining time stays in 0..allowance.
    EXPECT_EQ(RealNameRules::Decide(1, 0, 99999, true).leftMinutes, 0);
    EXPECT_EQ(RealNameRules::Decide(1, 0, -600, true).leftMinutes, 90);
}

TEST(RealNameWire, AnswersAreReadStrictly) {
    auto ok = ALiRes::FromJson(R"({"resp":{"code":0,"desc":"匹配"},"data":{"sex":"男","address":"x","birthday":"2000-01-02"}})");
    ASSERT_TRUE(ok.has_value());
    ASSERT_TRUE(ok->resp && ok->data);
    EXPECT_EQ(ok->resp->desc, "匹配");
    EXPECT_EQ(ok->data->birthday, "2000-01-02");

    auto noData = ALiRes::FromJson(R"({"resp":{"code":"zero","desc":7}})");
    ASSERT_TRUE(noData.has_value());
    EXPECT_FALSE(noData->data.has_value());
    EXPECT_EQ(noData->resp->code, 0);
    EXPECT_EQ(noData->resp->desc, "");
    for (const char* bad : {"", "null", "[1]", "{", "\"text\"", "{\"resp\":1}x"}) {
        EXPECT_FALSE(ALiRes::FromJson(bad).has_value()) << bad;
    }
    std::string deep(100000, '[');
    EXPECT_FALSE(ALiRes::FromJson("{\"data\":" + deep).has_value());

    auto online = UserOnlineResult::FromJson(
        R"({"result":"ok","message":"","is_holiday":1,"can_play":1,"content":{"duration_today":120,"last_online_timestamp":1800000000000}})");
    ASSERT_TRUE(online.has_value());
    EXPECT_EQ(online->can_play, 1);
    EXPECT_EQ(online->is_holiday, 1);
    EXPECT_EQ(online->content->duration_today, 120);
    EXPECT_EQ(online->content->last_online_timestamp, 1800000000000);
    // Without a readable can_play there is nothing to decide: never a curfew by accident.
    for (const char* bad : {"{}", R"({"can_play":"1"})", R"({"can_play":1.5})", "<html>", "{\"can_play\":1"}) {
        EXPECT_FALSE(UserOnlineResult::FromJson(bad).has_value()) << bad;
    }

    EXPECT_EQ((PlayerInfo{"5", "11010519491231002X", "张\"三"}).ToJson(),
              R"({"gameid":"5","cardid":"11010519491231002X","realname":"张\"三"})");
}
