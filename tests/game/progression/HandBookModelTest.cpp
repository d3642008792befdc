/*
 * Checks the handbook's two stored tables, catches per fish id and opened boxes, from the model
 * down to the JSON text in the player preferences. The model reads both tables when it is first
 * asked for and writes them back on a change, so tests that plant stored text do it before calling
 * Model. Bad text or bad members must cost only themselves: the rest loads, and the log stays
 * short. The last tests read the fish and box assets without the model.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/Resources.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/FishHandBook.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/HandBookModel.h"

namespace {

using nlohmann::json;
using HandBookModelTest = StateTest;

// Reads what was really written, not what the model holds in memory. A missing key gives "null",
// which parses to a JSON null that matches neither table.
json Stored(const char* key) { return json::parse(eng::PlayerPrefs::GetString(key, "null")); }

TEST_F(HandBookModelTest, CatchesAreCountedPerKindAndBothTablesWritten) {
    auto* book = Model<HandBookModel>();
    book->AddFishKilledCount(5);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "第一次捕鱼"));
    EXPECT_EQ(Stored("fishKillCountDic"), json({{"5", 1}}));
    EXPECT_EQ(Stored("boxStatusDic"), json::object());  // written too, empty

    book->AddFishKilledCount(5);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "捕鱼：id:5,次数2"));
    book->AddFishKilledCount(5);
    book->AddFishKilledCount(6);
    // Three catches of fish 5 and one of fish 6 make 4 catches of 2 kinds.
    EXPECT_EQ(book->GetFishKilledCount(), 4);  // catches, not kinds
    EXPECT_EQ(book->FishKillCountDic().size(), 2u);
}

TEST_F(HandBookModelTest, TablesSurviveARestartIncludingZeroAndNegativeIds) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    eng::PlayerPrefs::Open(path);
    auto* book = Model<HandBookModel>();
    // The ids include both ends of the int range. The lowest is written as a subtraction because
    // 2147483648 does not fit an int literal. JSON keys are text, so each id has to survive the
    // way to a string and back.
    for (int id : {0, -3, -3, 2147483647, -2147483647 - 1}) book->AddFishKilledCount(id);
    book->SetBoxSatus(2);
    book->SetBoxSatus(-1);
    EXPECT_EQ(Stored("boxStatusDic"), json({{"2", true}, {"-1", true}}));
    EXPECT_EQ(Stored("fishKillCountDic")["-3"], 2);

    Relaunch(path);
    // The model is asked for again so that its tables come from the file. Id -3 was caught twice,
    // which makes the total 1 + 2 + 1 + 1 = 5.
    book = Model<HandBookModel>();
    const std::map<int, int> kills{{0, 1}, {-3, 2}, {2147483647, 1}, {-2147483647 - 1, 1}};
    EXPECT_EQ(book->FishKillCountDic(), kills);
    const std::map<int, bool> boxes{{-1, true}, {2, true}};
    EXPECT_EQ(book->BoxStatusDic(), boxes);
    EXPECT_EQ(book->GetFishKilledCount(), 5);
}

TEST_F(HandBookModelTest, StoredTextThatIsNoTableReadsAsAnEmptyTable) {
    struct Case {
        const char* text;
        bool warns;
    };
    // Empty text and null count as nothing stored and pass in silence. Broken JSON, trailing text,
    // invalid UTF-8 and valid JSON that is not an object each give a warning per table.
    const Case cases[] = {
        {"", false},  {"null", false}, {"{", true}, {"[1,2]", true},
        {"\"text\"", true}, {"{\"1\":2}garbage", true}, {"\xff\xfe", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Dropping the architecture makes the next Model call build a new model that loads from
        // the preferences. The log is cleared too, or a warning from the case before would count
        // for this one.
        GameArchitecture::ResetInstance();
        log.Clear();
        eng::PlayerPrefs::SetString("fishKillCountDic", c.text);
        eng::PlayerPrefs::SetString("boxStatusDic", c.text);
        auto* book = Model<HandBookModel>();
        EXPECT_TRUE(book->FishKillCountDic().empty());
        EXPECT_TRUE(book->BoxStatusDic().empty());
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "fishKillCountDic"), c.warns);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "boxStatusDic"), c.warns);
        book->AddFishKilledCount(1);  // the model works on after a bad load
        EXPECT_EQ(book->GetFishKilledCount(), 1);
    }
}

TEST_F(HandBookModelTest, DeepTablesAreRefusedAndLargeValuesLoggedCut) {
    // Nested far past what a walk over the value could recurse through.
    const std::string deep = "{\"1\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    eng::PlayerPrefs::SetString("fishKillCountDic", deep);
    eng::PlayerPrefs::SetString("boxStatusDic", deep);
    auto* book = Model<HandBookModel>();
    EXPECT_TRUE(book->FishKillCountDic().empty());
    EXPECT_TRUE(book->BoxStatusDic().empty());
    // One refusal for each of the two tables.
    EXPECT_EQ(log.Count("nested deeper than"), 2);

    // Deep enough to be read, and long: each is skipped with a short line and its size.
    GameArchitecture::ResetInstance();
    log.Clear();
    // The value is 60 brackets, a quote, 100000 letters, a quote and 60 brackets: 100122 bytes,
    // the size the log must name. The key of 5000 nines comes to 5002 with its quotes, and only
    // the fish table has it.
    const std::string nested = std::string(60, '[') + "\"" + std::string(100000, 'x') + "\"" + std::string(60, ']');
    eng::PlayerPrefs::SetString("fishKillCountDic", "{\"1\":" + nested + ",\"" + std::string(5000, '9') + "\":1,\"2\":3}");
    eng::PlayerPrefs::SetString("boxStatusDic", "{\"1\":" + nested + ",\"2\":true}");
    book = Model<HandBookModel>();
    EXPECT_EQ(book->FishKillCountDic(), (std::map<int, int>{{2, 3}}));
    EXPECT_EQ(book->BoxStatusDic(), (std::map<int, bool>{{2, true}}));
    EXPECT_EQ(log.Count("100122 bytes)"), 2);
    EXPECT_EQ(log.Count("5002 bytes)"), 1);
    // A skipped value may be 100000 bytes long, but its log line must not grow with it.
    for (const eng::LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 300);
}

TEST_F(HandBookModelTest, MembersThatAreNoIdOrCountAreSkipped) {
    // Only 1 and 8 are kept. A key must be a plain whole number that fits an int, and a count must
    // be a whole number above zero, so the other nine members fall out.
    eng::PlayerPrefs::SetString("fishKillCountDic",
                                R"({"1":3,"x":4,"1.5":2,"+2":1," 3":1,"99999999999":1,"4":"5","5":0,"6":-2,"7":2.5,"8":2})");
    // Only a real true marks a box: false, the number 1 and a key that is no id are dropped. These
    // three and the nine above make the 12 log lines.
    eng::PlayerPrefs::SetString("boxStatusDic", R"({"1":true,"two":true,"3":false,"4":1})");
    auto* book = Model<HandBookModel>();
    EXPECT_EQ(book->FishKillCountDic(), (std::map<int, int>{{1, 3}, {8, 2}}));
    EXPECT_EQ(book->BoxStatusDic(), (std::map<int, bool>{{1, true}}));
    EXPECT_EQ(log.Count("is skipped"), 12);
}

TEST_F(HandBookModelTest, ATableFullOfBadMembersNamesAFewAndCountsTheRest) {
    nlohmann::json kills = {{"1", 3}};
    for (int i = 0; i < 1000; ++i) kills["bad" + std::to_string(i)] = 1;
    eng::PlayerPrefs::SetString("fishKillCountDic", kills.dump());
    auto* book = Model<HandBookModel>();
    EXPECT_EQ(book->FishKillCountDic(), (std::map<int, int>{{1, 3}}));
    // Of 1000 bad members ten are named one by one and the other 990 share one closing line. That
    // line says "are skipped", so this count does not include it.
    EXPECT_EQ(log.Count("is skipped"), 10);
    EXPECT_EQ(log.Count("\"fishKillCountDic\": 990 more bad members are skipped"), 1);
}

TEST_F(HandBookModelTest, TheTotalIsClampedInsteadOfWrapping) {
    eng::PlayerPrefs::SetString("fishKillCountDic", R"({"1":2147483647,"2":2147483647,"3":5})");
    auto* book = Model<HandBookModel>();
    // The true sum is above 4 billion and does not fit an int, so the total stops at the highest
    // value.
    EXPECT_EQ(book->GetFishKilledCount(), 2147483647);
    book->AddFishKilledCount(1);  // a count at the top stays there
    EXPECT_EQ(book->FishKillCountDic().at(1), 2147483647);
}

TEST(HandBookDataTest, ShippedHandbookAssetsLoad) {
    eng::LogCapture log;
    auto fish = eng::Resources::Load<FishHandBook>("FishHandBookData");
    ASSERT_NE(fish, nullptr);
    ASSERT_GE(fish->Data.size(), 4u);
    std::set<int> ids;
    for (const auto& f : fish->Data) {
        ASSERT_NE(f, nullptr);
        // Ids are gathered in a set, where a duplicate disappears; comparing its size with the row
        // count afterwards exposes one.
        ids.insert(f->id);
        EXPECT_GE(f->rarity, 1);
        EXPECT_LE(f->rarity, 3);
        EXPECT_FALSE(f->fishName.empty());
        EXPECT_FALSE(f->scalingPrefab.empty());
        EXPECT_EQ(f->value, 0);
    }
    EXPECT_EQ(ids.size(), fish->Data.size()) << "fish ids must differ";

    auto boxes = eng::Resources::Load<HandBookBox>("HandBookBoxData");
    ASSERT_NE(boxes, nullptr);
    ASSERT_FALSE(boxes->BoxInfos.empty());
    // Starts at the second box and compares each with the one before: the fish count needed must
    // rise strictly, so two boxes cannot share a threshold.
    for (size_t i = 1; i < boxes->BoxInfos.size(); ++i)
        EXPECT_GT(boxes->BoxInfos[i].needFishCount, boxes->BoxInfos[i - 1].needFishCount);
    EXPECT_TRUE(log.lines().empty());
}

TEST(HandBookDataTest, BadRowsAreLeftOut) {
    eng::LogCapture log;
    // A row has to be the path of a fish asset that loads. The number and the unknown path are
    // left out altogether, so Data holds no null entries.
    auto fish = FishHandBook::FromJson(json{{"Data", {"items/fish/Carp", 7, "items/fish/NoSuchFish"}}}, "book");
    ASSERT_NE(fish, nullptr);
    ASSERT_EQ(fish->Data.size(), 1u);
    // Compares pointers: the handbook row is the very object that Resources hands out, not a copy.
    EXPECT_EQ(fish->Data[0], eng::Resources::Load<FishItem>("items/fish/Carp"));  // shared with the sea

    // The first row has no rewardMoney and is still accepted, with 0 in its place. The second is a
    // string, not an object, and is left out.
    auto boxes = HandBookBox::FromJson(json{{"BoxInfos", {json{{"id", 1}, {"needFishCount", 3}}, "box"}}}, "boxes");
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->BoxInfos.size(), 1u);
    EXPECT_EQ(boxes->BoxInfos[0].rewardMoney, 0);
    // A bad row costs only that row, but a root that is not an object gives no handbook at all.
    EXPECT_EQ(HandBookBox::FromJson(json::array(), "boxes"), nullptr);
}

}  // namespace
