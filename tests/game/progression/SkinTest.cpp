/*
 * Presses the buy button of the skin shop through BuySkinCommand and checks what comes out: the
 * events in order, the money left, the saved ownership record and the equipped skin. SetUp puts a
 * small table in place of the shipped one and registers recorders that append to events. Buy
 * selects an id in SkinPanelModel, empties events and sends the command, so events holds the
 * outcome of the latest press alone. The last test leaves the fixture aside and reads the shipped
 * table and a piece of broken JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/BuySkinCommand.h"
#include "game/progression/SkinPanelModel.h"

namespace {

class SkinTest : public StateTest {
protected:
    // The table goes in under "SkinData" before a test first asks for SkinPanelModel, whose skinSO
    // and skinDataDic are expected to hold these rows.
    void SetUp() override {
        StateTest::SetUp();
        // A table of our own, with a duplicate id: the later row wins in the table.
        auto skins = std::make_shared<SkinSO>();
        skins->SkinUnitModelList = {
            {"free", "渔夫", "", "", 0, "PlayerFisher", true},
            {"sailor", "水手", "", "", 500, "PlayerSailor", false},
            {"gift", "礼物", "", "", 0, "PlayerGift", false},
            {"sailor", "水手二", "", "", 300, "PlayerSailor2", false},
        };
        eng::Resources::Put<SkinSO>("SkinData", skins);
        Arch()->RegisterEvent<EquipSkinEvent>([this](const EquipSkinEvent&) { events.push_back("equip"); });
        Arch()->RegisterEvent<BuySkinEvent>([this](const BuySkinEvent&) { events.push_back("buy"); });
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { events.push_back("toast:" + e.content); });
    }
    // The selection is made before events is cleared, so whatever setting it might send is not
    // counted as an effect of the command.
    void Buy(const std::string& id) {
        Model<SkinPanelModel>()->currentSelectedSkinID = id;
        events.clear();
        Arch()->SendCommand<BuySkinCommand>();
    }
    // Copies the model's value into money_ and returns a reference to that copy. Writing through
    // the reference does not change the model; SetMoney does.
    int& Money() { return money_ = Model<MoneyModel>()->Money.Value(); }
    void SetMoney(int value) { Model<MoneyModel>()->Money.SetValue(value); }

    std::vector<std::string> events;

private:
    int money_ = 0;
};

// A purchase and a repeated equip send the same two events in the same order, so only the toast
// text tells them apart.
const std::vector<std::string> kBought{"equip", "buy", "toast:购买成功"};
const std::vector<std::string> kEquipped{"equip", "buy", "toast:装备成功"};

TEST_F(SkinTest, TheTableIsKeyedByIdAndTheLaterDuplicateWins) {
    auto* model = Model<SkinPanelModel>();
    EXPECT_EQ(model->skinSO->SkinUnitModelList.size(), 4u);
    EXPECT_EQ(model->skinDataDic.size(), 3u);
    // 300 is the price in the second "sailor" row; 500 would mean that the first row had been
    // kept.
    EXPECT_EQ(model->skinDataDic.at("sailor").cost, 300);
}

TEST_F(SkinTest, ExactlyThePriceBuysTheSkinAndLeavesZero) {
    // The exact price is the lower edge of "enough": 300 - 300 leaves 0, while 299 is refused in
    // TooLittleMoneyOnlyTellsThePlayer.
    SetMoney(300);
    Buy("sailor");
    EXPECT_EQ(events, kBought);
    EXPECT_EQ(Money(), 0);
    // The fallback is 0, so reading 1 shows that a record was really written.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("sailor", 0), 1);
    EXPECT_EQ(Model<SkinPanelModel>()->currentEquipedSkinID.Value(), "sailor");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "解锁皮肤"));
}

TEST_F(SkinTest, ASecondPressOnlyEquipsAgain) {
    SetMoney(1000);
    Buy("sailor");
    Buy("sailor");
    EXPECT_EQ(events, kEquipped);
    EXPECT_EQ(Money(), 700);  // bought once
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "装备皮肤"));

    // Any record other than 0 counts as owned.
    eng::PlayerPrefs::SetInt("sailor", 2);
    Buy("sailor");
    EXPECT_EQ(events, kEquipped);
    EXPECT_EQ(Money(), 700);
}

TEST_F(SkinTest, ANonFreeSkinPricedZeroIsBoughtForNothing) {
    // With an empty purse and a price of 0 the skin still goes through the purchase, with its
    // record and purchase toast, because isFree is false.
    SetMoney(0);
    Buy("gift");
    EXPECT_EQ(events, kBought);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("gift", 0), 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(SkinTest, TooLittleMoneyOnlyTellsThePlayer) {
    SetMoney(299);
    Buy("sailor");
    // Neither "equip" nor "buy" may appear here: a refused purchase sends the toast alone.
    EXPECT_EQ(events, std::vector<std::string>{"toast:金币不足"});
    EXPECT_EQ(Money(), 299);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("sailor"));
    EXPECT_TRUE(Model<SkinPanelModel>()->currentEquipedSkinID.Value().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "金币不够"));
}

TEST_F(SkinTest, NoSelectionOrAnUnknownIdDoesNothing) {
    // Enough for any row of the table, so a lack of coins cannot be the reason that nothing
    // happens.
    SetMoney(1000);
    Buy("");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "未选择皮肤"));
    Buy("pirate");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("pirate"));
}

TEST_F(SkinTest, OwnershipSurvivesARestartTheEquippedSkinDoesNot) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    // The store is opened on a file so that Relaunch can read the same records back.
    eng::PlayerPrefs::Open(path);
    SetMoney(500);
    Buy("sailor");
    Relaunch(path);
    EXPECT_TRUE(Model<SkinPanelModel>()->currentEquipedSkinID.Value().empty());
    // After the relaunch only the toast is recorded again, which is why the expected list below
    // has no "equip" or "buy". The purse stays at 500 - 300 = 200, since the second press finds
    // the skin owned.
    Arch()->RegisterEvent<ShowNotificationEvent>(
        [this](const ShowNotificationEvent& e) { events.push_back("toast:" + e.content); });
    Buy("sailor");
    EXPECT_EQ(events, std::vector<std::string>{"toast:装备成功"});
    EXPECT_EQ(Money(), 200);
}

TEST(SkinDataTest, ShippedSkinsLoadWithAFreeFirstSkin) {
    eng::LogCapture log;
    auto skins = eng::Resources::Load<SkinSO>("SkinData");
    ASSERT_NE(skins, nullptr);
    ASSERT_GE(skins->SkinUnitModelList.size(), 2u);
    EXPECT_TRUE(skins->SkinUnitModelList.front().isFree);
    for (const auto& s : skins->SkinUnitModelList) {
        EXPECT_FALSE(s.animatorControllerName.empty()) << s.id;
        EXPECT_GE(s.cost, 0) << s.id;
    }
    EXPECT_TRUE(log.lines().empty());

    // Three entries go in and one comes out. The missing cost reads as 0 and the missing isFree as
    // false, so an incomplete row does not become a free skin.
    auto partial = SkinSO::FromJson(nlohmann::json::parse(R"({"SkinUnitModelList":[{"name":"无名"},{"id":"a"},3]})"),
                                    "skins");
    ASSERT_EQ(partial->SkinUnitModelList.size(), 1u);
    EXPECT_EQ(partial->SkinUnitModelList[0].cost, 0);
    EXPECT_FALSE(partial->SkinUnitModelList[0].isFree);
}

}  // namespace
