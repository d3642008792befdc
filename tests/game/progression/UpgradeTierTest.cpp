/*
 * Checks how one purchase counter is read as an upgrade tier and a level, and how that reading
 * decides the hook, rod and knife the player holds. The first test runs UpgradeTier::Of over a
 * table of counters. The others build the state objects from the shipped data and compare the
 * equipment in PlayerStats with the tracks in ShopManager. The counters sit in ShopPanelModel and
 * start from PlayerPrefs, so saved values are written before Build. After that, a changed counter
 * reaches the equipment only when an upgrade or knife event is sent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/content/StateObjects.h"
#include "game/core/Events.h"
#include "game/core/PlayerStats.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/UpgradeTier.h"

namespace {

TEST(UpgradeTierRuleTest, TierLevelPriceAndTotal) {
    // Five purchases fill a tier. Counter 7 with 3 tiers gives entry 7 / 5 = 1, level 7 % 5 = 2
    // and total 3 * 5 = 15. priceEntry is the tier whose price applies next, or -1 when nothing is
    // left to buy.
    struct Case {
        int counter;
        size_t entries;
        int entry, level, priceEntry, total;
    };
    // Completion is the case plain division gets wrong: counter 10 with 2 tiers would give entry
    // 2, which does not exist, so the result stays at entry 1 with level 5. The largest and
    // smallest int must be clamped the same way, without overflow.
    const Case cases[] = {
        // Two tiers: the edges of each tier, completion, and beyond (a damaged store).
        {0, 2, 0, 0, 0, 10},  {4, 2, 0, 4, 0, 10},   {5, 2, 1, 0, 1, 10},  {9, 2, 1, 4, 1, 10},
        {10, 2, 1, 5, -1, 10}, {11, 2, 1, 5, -1, 10}, {99, 2, 1, 5, -1, 10},
        // Three tiers, as in the shipped data.
        {0, 3, 0, 0, 0, 15},  {5, 3, 1, 0, 1, 15},   {7, 3, 1, 2, 1, 15},  {14, 3, 2, 4, 2, 15},
        {15, 3, 2, 5, -1, 15}, {16, 3, 2, 5, -1, 15},
        {std::numeric_limits<int>::max(), 3, 2, 5, -1, 15},
        // A negative counter reads as 0.
        {-1, 3, 0, 0, 0, 15}, {-7, 3, 0, 0, 0, 15}, {std::numeric_limits<int>::min(), 2, 0, 0, 0, 10},
        // One tier.
        {4, 1, 0, 4, 0, 5},   {5, 1, 0, 5, -1, 5},
        // No tiers: no entry, nothing to buy.
        {0, 0, -1, 0, -1, 0}, {12, 0, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << ", " << c.entries << " tiers");
        const UpgradeTier t = UpgradeTier::Of(c.counter, c.entries);
        EXPECT_EQ(t.entry, c.entry);
        EXPECT_EQ(t.level, c.level);
        EXPECT_EQ(t.priceEntry, c.priceEntry);
        EXPECT_EQ(t.total, c.total);
        EXPECT_EQ(t.empty(), c.entries == 0);
        // A track without tiers counts as complete as well as empty, so code that needs to tell
        // the two apart has to ask empty() too.
        EXPECT_EQ(t.complete(), c.priceEntry < 0);
    }
}

// Building is left to each test instead of SetUp, because saved counters have to be in PlayerPrefs
// before the state objects are built.
class PlayerStatsTest : public StateTest {
protected:
    // The state objects as the hub builds them, from the shipped data.
    void Build() {
        StateObjects::BuildStateObjects();
        engine.Step();  // wake, then the first frame equips
        stats = PlayerStats::Instance.Get();
        // A fatal failure here only leaves Build, not the test that called it; callers therefore
        // wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on with null pointers.
        ASSERT_NE(stats, nullptr);
        shop = ShopManager::Instance.Get();
        ASSERT_NE(shop, nullptr);
        // The tests index tiers up to 2, so a shorter track has to stop them here.
        for (size_t tiers : {shop->HookUpgrades.size(), shop->RodUpgrades.size(), shop->KnifeUpgrades.size(),
                             shop->ShipUpgrades.size()})
            ASSERT_EQ(tiers, 3u) << "the shipped upgrade tracks hold three tiers each";
    }
    // Both pointers are borrowed from the singletons and dangle once the object is destroyed.
    PlayerStats* stats = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(PlayerStatsTest, FreshInstallEquipsTheFirstTiers) {
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(shop->HookUpgrades.size(), 3u);
    EXPECT_EQ(shop->RodUpgrades.size(), 3u);
    EXPECT_EQ(shop->KnifeUpgrades.size(), 3u);
    EXPECT_EQ(shop->ShipUpgrades.size(), 3u);
    EXPECT_EQ(stats->currentHook, shop->HookUpgrades[0].hook);
    EXPECT_EQ(stats->currentRod, shop->RodUpgrades[0].rod);
    EXPECT_EQ(stats->currentKnife, shop->KnifeUpgrades[0].knife);
    EXPECT_FALSE(stats->inGame);
    auto* progress = Model<ShopPanelModel>();
    EXPECT_EQ(progress->GetHookLevel(), 0);
    EXPECT_EQ(progress->GetRodLevel(), 0);
    EXPECT_EQ(progress->GetKnifeLevel(), 0);
    // Three tiers of five levels each.
    EXPECT_EQ(progress->GetTotalShipCount(), 15);
    EXPECT_EQ(progress->GetTotalKnifeCount(), 15);
    EXPECT_EQ(progress->GetTotalRodCount(), 15);
    EXPECT_EQ(progress->GetTotalHookCount(), 15);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(PlayerStatsTest, SavedIndexesSelectTheTier) {
    eng::PlayerPrefs::SetInt("currentHookUpgradeIndex", 7);    // tier 1, level 2
    eng::PlayerPrefs::SetInt("currentRodUpgradeIndex", 15);    // complete: last tier, level 5
    eng::PlayerPrefs::SetInt("currentKnifeUpgradeIndex", -3);  // damaged: reads as 0
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(stats->currentHook, shop->HookUpgrades[1].hook);
    EXPECT_EQ(Model<ShopPanelModel>()->GetHookLevel(), 2);
    // A full counter must select the last rod: 15 / 5 = 3 would lie past the end of the three
    // tiers.
    EXPECT_EQ(stats->currentRod, shop->RodUpgrades[2].rod);
    EXPECT_EQ(Model<ShopPanelModel>()->GetRodLevel(), 5);
    EXPECT_EQ(stats->currentKnife, shop->KnifeUpgrades[0].knife);
    EXPECT_EQ(Model<ShopPanelModel>()->GetKnifeLevel(), 0);
}

TEST_F(PlayerStatsTest, ARodPurchaseReequipsHookAndRodButNotTheKnife) {
    ASSERT_NO_FATAL_FAILURE(Build());
    auto* progress = Model<ShopPanelModel>();
    // Counters move without events: nothing is re-equipped yet.
    progress->currentHookUpgradeIndex.SetValue(5);
    // 10 opens the rod's third tier, as 5 opens the second for hook and knife, so a re-equip of
    // any of them would show.
    progress->currentRodUpgradeIndex.SetValue(10);
    progress->currentKnifeUpgradeIndex.SetValue(5);
    EXPECT_EQ(stats->currentHook, shop->HookUpgrades[0].hook);

    // This event covers hook and rod only. The knife's counter has moved too, but the knife waits
    // for RefreshEquipKnifeEvent, so code that raises the knife counter has to send that one.
    Arch()->SendEvent<OnShopUpgradEvent>();
    EXPECT_EQ(stats->currentHook, shop->HookUpgrades[1].hook);
    EXPECT_EQ(stats->currentRod, shop->RodUpgrades[2].rod);
    EXPECT_EQ(stats->currentKnife, shop->KnifeUpgrades[0].knife);

    Arch()->SendEvent<RefreshEquipKnifeEvent>();
    EXPECT_EQ(stats->currentKnife, shop->KnifeUpgrades[1].knife);
}

TEST_F(PlayerStatsTest, AnEmptyTrackIsReportedAtLoadAndKeepsTheEquipment) {
    ASSERT_NO_FATAL_FAILURE(Build());
    auto hookBefore = stats->currentHook;
    // Emptied after loading, so the lookup at the next event is what has to notice. It must report
    // the missing tiers and leave the hook alone rather than index an empty track.
    shop->HookUpgrades.clear();
    Model<ShopPanelModel>()->currentHookUpgradeIndex.SetValue(5);
    Arch()->SendEvent<OnShopUpgradEvent>();
    EXPECT_EQ(stats->currentHook, hookBefore);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No hook tiers"));
    EXPECT_EQ(Model<ShopPanelModel>()->GetHookLevel(), 0);
    EXPECT_EQ(Model<ShopPanelModel>()->GetTotalHookCount(), 0);

    // A shop built with an empty track says so once, when it wakes.
    log.Clear();
    // With the old instance still registered, the new manager would be treated as a duplicate and
    // give way.
    ShopManager::Instance.Reset();
    engine.SuspendWakes();
    eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    engine.ResumeWakes();
    // One message each for the hook, rod, knife and ship tracks, all empty in a manager created
    // without content.
    EXPECT_EQ(log.Count("upgrade track has no tiers"), 4);
}

TEST_F(PlayerStatsTest, StatsListenersEndWithTheirObject) {
    ASSERT_NO_FATAL_FAILURE(Build());
    eng::Destroy(stats->gameObject());
    // Destruction takes effect during this frame. From here on stats must not be dereferenced, so
    // the checks go through Instance and the listener counts.
    engine.Step();
    Model<ShopPanelModel>()->currentHookUpgradeIndex.SetValue(5);
    Arch()->SendEvent<OnShopUpgradEvent>();  // must not reach the destroyed component
    Arch()->SendEvent<RefreshEquipKnifeEvent>();
    EXPECT_FALSE(PlayerStats::Instance);
    EXPECT_EQ(Arch()->events().ListenerCount<RefreshEquipKnifeEvent>(), 0u);
    EXPECT_EQ(Arch()->events().ListenerCount<OnShopUpgradEvent>(), 0u);
}

TEST_F(PlayerStatsTest, ASecondShopManagerChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Build());
    // Taken before the second build, which must not append its tiers to the surviving shop.
    const size_t hooks = shop->HookUpgrades.size();
    StateObjects::BuildStateObjects();  // the hub loaded again
    engine.Step();
    EXPECT_EQ(ShopManager::Instance.Get(), shop);
    EXPECT_EQ(PlayerStats::Instance.Get(), stats);
    EXPECT_EQ(shop->HookUpgrades.size(), hooks);
    // The duplicates have to be gone after a single frame, leaving the objects that were there
    // first.
    EXPECT_EQ(eng::FindObjectsOfType<ShopManager>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<PlayerStats>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<AudioManager>().size(), 1u);
}

}  // namespace
