/*
 * Covers the purchases that ShopManager makes itself, started by the keys j, k and l or by its
 * button handlers. A purchase takes money from the money model, raises the track's counter, equips
 * the item on PlayerStats and reports through PurchaseSuccessful or PurchaseFailed, which the
 * fixture records in order. One counter step here is one table entry, so two steps finish a track
 * of two. The upgrade shop shares these counters but reads them at five levels an entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopFixture.h"

namespace {

using Names = std::vector<std::string>;

// The shop of the fixture with a player to pay and equip, and a record of the purchase events
// ("ok:<name>", "failed:<name>", "failed:none").
class ShopDirectPurchaseTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        engine.SuspendWakes();
        stats = eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
        engine.ResumeWakes();
        engine.Step();
        shop->PurchaseSuccessful.AddListener([this](const Item* item) { purchases.push_back("ok:" + Name(item)); });
        shop->PurchaseFailed.AddListener([this](const Item* item) { purchases.push_back("failed:" + Name(item)); });
    }
    void TearDown() override {
        // The key order test ends with j, k and l still down, and the keyboard is shared, so they
        // are released before the next test.
        eng::Keyboard::current()->ReleaseAll();
        ShopTest::TearDown();
    }
    static std::string Name(const Item* item) { return item ? item->DisplayName : "none"; }

    // Keys go down together in one frame and up in the next.
    void Press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) eng::Keyboard::current()->SetKey(key, true);
        engine.Step();
        for (const char* key : keys) eng::Keyboard::current()->SetKey(key, false);
        engine.Step();
    }

    PlayerStats* stats = nullptr;
    Names purchases;
};

TEST_F(ShopDirectPurchaseTest, EachJPressBuysTheNextHookEntryAndEquipsItUntilTheTrackEnds) {
    // The third entry gives the loop a longer track to finish: 1000 - 50 = 950, 950 - 150 = 800,
    // 800 - 200 = 600. The fourth press finds no entry left, so its failure carries no item.
    shop->HookUpgrades.push_back({Named<HookItem>("金钩", "hook_3"), 200});
    SetMoney(1000);
    const Names hooks = {"铁钩", "钢钩", "金钩"};
    const int moneyAfter[] = {950, 800, 600};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(hooks[static_cast<size_t>(i)]);
        Press({"j"});
        EXPECT_EQ(stats->currentHook, shop->HookUpgrades[static_cast<size_t>(i)].hook) << "equipped at once";
        EXPECT_EQ(shop->currentHookUpgradeIndex(), i + 1);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("currentHookUpgradeIndex", -1), i + 1) << "stored at once";
        EXPECT_EQ(Money(), moneyAfter[i]);
        EXPECT_TRUE(log.Contains("Purchase of " + hooks[static_cast<size_t>(i)] +
                                 " Successful! | Player Balance: $" + std::to_string(moneyAfter[i])));
    }
    EXPECT_TRUE(shop->IsHookMaxUpgraded());
    EXPECT_FLOAT_EQ(shop->GetHookUpgradeProgress(), 1.0f);

    log.Clear();
    Press({"j"});
    EXPECT_TRUE(log.Contains("Purchase Failed! | Player Balance: $600"));
    EXPECT_EQ(purchases, (Names{"ok:铁钩", "ok:钢钩", "ok:金钩", "failed:none"}));
    EXPECT_EQ(shop->currentHookUpgradeIndex(), 3);
    EXPECT_EQ(Money(), 600);
    EXPECT_TRUE(events.empty()) << "no notification and no typed event: " << events.size();
}

TEST_F(ShopDirectPurchaseTest, PricesAreComparedAsFloatsAndPaidInWholeCoins) {
    struct Case {
        const char* what;
        float cost;
        int money;
        bool bought;
        int moneyAfter;
    };
    // The last row shows that the comparison comes before the cut to whole coins: cut first, 0.5
    // would be a price of 0 and would sell to a player with no money.
    const Case cases[] = {
        {"99 is less than 99.5", 99.5f, 99, false, 99},
        {"50.7 pays 50", 50.7f, 60, true, 10},
        {"money equal to the price", 60.0f, 60, true, 0},
        {"no money at all", 0.5f, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that buys leaves the counter at 1, and the next case would then be priced from
        // the second knife.
        shop->currentKnifeUpgradeIndex(0);
        shop->KnifeUpgrades[0].cost = c.cost;
        SetMoney(c.money);
        stats->currentKnife = nullptr;
        purchases.clear();
        log.Clear();

        EXPECT_EQ(shop->IsFundsAvailable(c.cost), c.bought);
        shop->OnKnifeUpgradeButtonPressed();
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(shop->currentKnifeUpgradeIndex(), c.bought ? 1 : 0);
        EXPECT_EQ(stats->currentKnife, c.bought ? shop->KnifeUpgrades[0].knife : nullptr);
        EXPECT_EQ(purchases, Names{std::string(c.bought ? "ok:" : "failed:") + "小刀"});
        EXPECT_TRUE(log.Contains(std::string("Purchase of 小刀 ") + (c.bought ? "Successful" : "Failed") +
                                 "! | Player Balance: $" + std::to_string(c.moneyAfter)));
    }
}

TEST_F(ShopDirectPurchaseTest, TheKeysRunHookRodKnifeInThatOrderOnlyOnTheFrameTheyGoDown) {
    SetMoney(1000);
    // The keys are set in the reverse of the expected order, so the recorded order has to come
    // from the shop and not from the pressing.
    eng::Keyboard::current()->SetKey("l", true);
    eng::Keyboard::current()->SetKey("k", true);
    eng::Keyboard::current()->SetKey("j", true);
    engine.Step();
    engine.Step();  // still held: nothing more
    EXPECT_EQ(purchases, (Names{"ok:铁钩", "ok:竹竿", "ok:小刀"}));
    EXPECT_EQ(Money(), 1000 - 50 - 60 - 99);
}

// The older path counts entries, the upgrade shop counts levels of 5 per entry; both read the
// same counters.
TEST_F(ShopDirectPurchaseTest, TheUpgradeShopReadsTheRaisedCounterByItsTierRule) {
    SetMoney(1000);
    shop->OnHookUpgradeButtonPressed();
    shop->OnHookUpgradeButtonPressed();
    EXPECT_EQ(stats->currentHook->DisplayName, "钢钩");
    // Two direct purchases put the counter at 2. By the tier rule that is entry 2 / 5 = 0 at level
    // 2, although the hook in hand is entry 1.
    EXPECT_EQ(Shop()->HookTier().entry, 0);
    EXPECT_EQ(Shop()->GetHookLevel(), 2);

    // The event makes the equipment follow the tier again, so the hook of entry 1 gives way to
    // that of entry 0.
    Arch()->SendEvent<OnShopUpgradEvent>();  // the next re-equip
    EXPECT_EQ(stats->currentHook->DisplayName, "铁钩");
}

TEST_F(ShopDirectPurchaseTest, ProgressIsTheCounterOverTheEntries) {
    struct Case {
        int counter;
        bool available;
        float progress;
    };
    // Two entries on every track of the fixture.
    const Case cases[] = {{0, true, 0.0f}, {1, true, 0.5f}, {2, false, 1.0f}, {7, false, 1.0f}, {-1, true, 0.0f}};
    // Progress is held between 0 and 1: counter 1 gives 1 / 2, while 7 would otherwise give 3.5
    // and -1 would give -0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        shop->currentRodUpgradeIndex(c.counter);
        EXPECT_EQ(shop->IsRodUpgradeAvailable(), c.available);
        EXPECT_EQ(shop->IsRodMaxUpgraded(), !c.available);
        EXPECT_FLOAT_EQ(shop->GetRodUpgradeProgress(), c.progress);
    }
    shop->RodUpgrades.clear();
    shop->currentRodUpgradeIndex(0);
    EXPECT_TRUE(shop->IsRodMaxUpgraded());
    EXPECT_FLOAT_EQ(shop->GetRodUpgradeProgress(), 1.0f) << "nothing to buy reads as complete";
    EXPECT_THROW(shop->GetCurrentRodUpgrade(), std::out_of_range);
}

TEST_F(ShopDirectPurchaseTest, BrokenDataSellsNothingAndTakesNothing) {
    SetMoney(1000);
    // A damaged store's counter below 0 buys the first entry and moves on from it.
    shop->currentHookUpgradeIndex(-3);
    // The counter counts as 0 before it is raised, so -3 ends at 1 and not at -2.
    shop->OnHookUpgradeButtonPressed();
    EXPECT_EQ(stats->currentHook->DisplayName, "铁钩");
    EXPECT_EQ(shop->currentHookUpgradeIndex(), 1);
    EXPECT_EQ(Money(), 950);

    // An entry without its item would leave the player holding nothing.
    auto knife = stats->currentKnife;
    // The balance of 950 covers this knife, so the refusal comes from the missing item alone.
    shop->KnifeUpgrades[0].knife = nullptr;
    purchases.clear();
    shop->OnKnifeUpgradeButtonPressed();
    EXPECT_EQ(purchases, Names{"failed:none"});
    EXPECT_EQ(stats->currentKnife, knife);
    EXPECT_EQ(shop->currentKnifeUpgradeIndex(), 0);
    EXPECT_EQ(Money(), 950);

    // A listener that throws while a purchase is told ends that attempt as a failure.
    purchases.clear();
    // This listener is added after the recording one, which is why ok:竹竿 is on record before the
    // throw and failed:none follows it.
    auto handle = shop->PurchaseSuccessful.AddListener([](const Item*) { throw std::runtime_error("listener"); });
    shop->OnRodUpgradeButtonPressed();
    EXPECT_EQ(purchases, (Names{"ok:竹竿", "failed:none"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "listener"));
    shop->PurchaseSuccessful.RemoveListener(handle);

    // Without a player nothing is paid.
    eng::DestroyImmediate(stats->gameObject());
    purchases.clear();
    // The rod bought above left the counter at 1. Back at 0 there is an entry to sell and 890
    // coins to pay for it, so the failure names 竹竿 and comes from the missing player.
    shop->currentRodUpgradeIndex(0);
    shop->OnRodUpgradeButtonPressed();
    EXPECT_EQ(purchases, Names{"failed:竹竿"});
    EXPECT_EQ(Money(), 950 - 60);
    EXPECT_EQ(shop->currentRodUpgradeIndex(), 0);
}

}  // namespace
