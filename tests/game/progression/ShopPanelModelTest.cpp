/*
 * Checks the model that holds the four track counters and the tab in use, both alone and behind
 * ShopManager's properties. A changed counter is stored at once and reported to its listeners,
 * while the tab is a plain value that a restart resets. Levels and tiers are worked out from a
 * counter and the length of the shop's table, at five levels an entry, so they need a ShopManager
 * to be present.
 */
#include <gtest/gtest.h>

#include "game/core/StateTestFixture.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"

namespace {

using ShopPanelModelTest = StateTest;

TEST_F(ShopPanelModelTest, CountersAreStoredAtOnceAndTheTabIsNot) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    eng::PlayerPrefs::Open(path);
    auto* model = Model<ShopPanelModel>();
    model->currentIndex = 3;
    model->currentShipUpgradeIndex.SetValue(1);
    model->currentKnifeUpgradeIndex.SetValue(2);
    model->currentRodUpgradeIndex.SetValue(3);
    model->currentHookUpgradeIndex.SetValue(4);

    Relaunch(path);  // as if the program was killed right after the purchases
    // The model is fetched again because the earlier pointer belongs to the run that Relaunch
    // ended.
    model = Model<ShopPanelModel>();
    EXPECT_EQ(model->currentIndex, 0);
    EXPECT_EQ(model->currentShipUpgradeIndex.Value(), 1);
    EXPECT_EQ(model->currentKnifeUpgradeIndex.Value(), 2);
    EXPECT_EQ(model->currentRodUpgradeIndex.Value(), 3);
    EXPECT_EQ(model->currentHookUpgradeIndex.Value(), 4);
}

TEST_F(ShopPanelModelTest, SettingTheSameValueWritesNothingAndCallsNoListener) {
    auto* model = Model<ShopPanelModel>();
    int calls = 0;
    model->currentKnifeUpgradeIndex.Register([&](int) { ++calls; });
    // A fresh counter is already 0, so this is no change. The check is on the key itself, because
    // a stored 0 and no entry at all both mean level 0.
    model->currentKnifeUpgradeIndex.SetValue(0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("currentKnifeUpgradeIndex"));
    model->currentKnifeUpgradeIndex.SetValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("currentKnifeUpgradeIndex", -1), 1);
}

TEST_F(ShopPanelModelTest, ShopManagerPropertiesGoThroughTheModel) {
    engine.SuspendWakes();
    auto* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    shop->KnifeUpgrades.resize(2);
    for (auto& row : shop->KnifeUpgrades) row.knife = std::make_shared<Knife>();
    engine.ResumeWakes();

    // The rod and hook tables are empty here, yet 2 and 6 read back as written: setting a counter
    // through these properties does not hold it to its track.
    shop->currentKnifeUpgradeIndex(9);
    shop->currentRodUpgradeIndex(2);
    shop->currentHookUpgradeIndex(6);
    auto* model = Model<ShopPanelModel>();
    EXPECT_EQ(model->currentKnifeUpgradeIndex.Value(), 9);
    EXPECT_EQ(shop->currentRodUpgradeIndex(), 2);
    EXPECT_EQ(shop->currentHookUpgradeIndex(), 6);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("currentHookUpgradeIndex", -1), 6);

    // Two knife tiers: 9 is tier 1 at level 4, 10 completes the track at level 5.
    EXPECT_EQ(model->GetKnifeLevel(), 4);
    EXPECT_EQ(model->GetTotalKnifeCount(), 10);
    shop->currentKnifeUpgradeIndex(10);
    EXPECT_EQ(model->GetKnifeLevel(), 5);
    // 10 / 5 would be entry 2, past the end, so a complete track stays on its last entry at level
    // 5.
    EXPECT_EQ(model->KnifeTier().entry, 1);
    EXPECT_TRUE(model->KnifeTier().complete());
}

// Counters saved before the tables were known are held to their own track's length.
TEST_F(ShopPanelModelTest, EachCounterIsHeldToItsOwnTrack) {
    auto* model = Model<ShopPanelModel>();
    // 40 is above the length of each track below, and it is set while no shop exists, so there is
    // nothing yet to hold it to.
    for (auto* counter : {&model->currentShipUpgradeIndex, &model->currentKnifeUpgradeIndex,
                          &model->currentRodUpgradeIndex, &model->currentHookUpgradeIndex})
        counter->SetValue(40);
    engine.SuspendWakes();
    auto* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    // The sizes differ so that the limits do too, 1 * 5 up to 4 * 5; a counter held to another
    // track's length would show.
    shop->ShipUpgrades.resize(1);
    shop->KnifeUpgrades.resize(2);
    shop->RodUpgrades.resize(3);
    shop->HookUpgrades.resize(4);
    engine.ResumeWakes();
    EXPECT_EQ(model->currentShipUpgradeIndex.Value(), 5);
    EXPECT_EQ(model->currentKnifeUpgradeIndex.Value(), 10);
    EXPECT_EQ(model->currentRodUpgradeIndex.Value(), 15);
    EXPECT_EQ(model->currentHookUpgradeIndex.Value(), 20);
}

TEST_F(ShopPanelModelTest, WithoutAShopManagerTheTracksReadAsEmpty) {
    auto* model = Model<ShopPanelModel>();
    model->currentHookUpgradeIndex.SetValue(7);
    // The counter is 7, but without a table the level is 0 and not 7 % 5 = 2.
    EXPECT_EQ(model->GetTotalHookCount(), 0);
    EXPECT_EQ(model->GetHookLevel(), 0);
    EXPECT_TRUE(model->HookTier().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "No ShopManager"));
}

}  // namespace
