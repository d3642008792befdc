/*
 * Buys levels through ShopUpgradCommand and checks money, counters, capacity and the events that
 * follow. The command works on the tab set in the shop model, takes the price from the tier that
 * the counter has reached, and tells the game through the upgrade event, an event of its own for
 * ship or knife, and a toast. A refusal for lack of money sends only a toast. The later tests put
 * damaged numbers in the store and relaunch, since that is when values are held to their ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/progression/ShopFixture.h"
#include "game/progression/ShopUpgradCommand.h"

namespace {

using Events = std::vector<std::string>;

class ShopUpgradCommandTest : public ShopTest {
protected:
    // The command is sent without a tab and finds it in currentIndex, so that has to be set first.
    // Clearing the record leaves just the events of this purchase.
    void Buy(int tab) {
        Shop()->currentIndex = tab;
        events.clear();
        Arch()->SendCommand<ShopUpgradCommand>();
    }
};

struct Purchase {
    const char* what;
    int tab;
    int counter;  // levels bought before
    int money;
    bool bought;
    int moneyAfter;
    Events events;
};

TEST_F(ShopUpgradCommandTest, PurchasesTakeTheTierPriceInWholeCoinsAndTellTheGame) {
    // The tier is the counter divided by 5: at 5 the rod costs 180 and 200 coins leave 20, while
    // at 4 the hook still costs 50 and 60 leave 10. Here 99 coins do buy at 99.9, unlike in
    // ShopManager's own purchase path, where 99 is refused at 99.5.
    const std::vector<Purchase> table = {
        {"money equal to the ship price", 0, 0, 100, true, 0, {"upgrade", "ship", "toast:升级成功"}},
        {"a price of 99.9 costs 99", 1, 0, 99, true, 0, {"upgrade", "knife", "toast:升级成功"}},
        {"99.9 is more than 98", 1, 0, 98, false, 98, {"toast:金币不足"}},
        {"the sixth level costs the second tier's price", 2, 5, 200, true, 20, {"upgrade", "toast:升级成功"}},
        {"the fifth level still costs the first tier's", 3, 4, 60, true, 10, {"upgrade", "toast:升级成功"}},
        {"one coin short of the second ship tier", 0, 5, 299, false, 299, {"toast:金币不足"}},
        {"a complete track sells nothing and says nothing", 2, 10, 1000, false, 1000, {}},
    };
    for (const Purchase& p : table) {
        SCOPED_TRACE(p.what);
        Counter(p.tab).SetValue(p.counter);
        SetMoney(p.money);
        Buy(p.tab);
        EXPECT_EQ(Money(), p.moneyAfter);
        EXPECT_EQ(Counter(p.tab).Value(), p.counter + (p.bought ? 1 : 0));
        EXPECT_EQ(events, p.events);
    }
}

TEST_F(ShopUpgradCommandTest, TheFirstShipLevelRaisesTheCapacityBeforeTheEventsGoOut) {
    SetMoney(1000);
    ASSERT_EQ(Capacity(), 10);
    // The values are sampled inside the listener because after Buy returns it no longer shows
    // whether they were written before or after the event. A -1 left over would mean that the
    // listener was not called.
    int capacitySeen = -1, counterSeen = -1, moneySeen = -1;
    Arch()->RegisterEvent<OnShopUpgradEvent>([&](const OnShopUpgradEvent&) {
        capacitySeen = Capacity();
        counterSeen = Shop()->currentShipUpgradeIndex.Value();
        moneySeen = Money();
    });

    Buy(0);
    EXPECT_EQ(Capacity(), 11);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("capability", -1), 11);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("currentShipUpgradeIndex", -1), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), 900);
    EXPECT_EQ(capacitySeen, 11) << "listeners of the purchase see the new capacity";
    EXPECT_EQ(counterSeen, 1);
    EXPECT_EQ(moneySeen, 900);
    EXPECT_EQ(events, (Events{"upgrade", "ship", "toast:升级成功"}));

    // Capacity is 10 plus the ship levels, whatever it read before.
    Model<InventoryModel>()->capability.SetValue(3);
    // The counter goes from 1 to 2, so the capacity is 10 + 2 = 12; one more than the 3 set above
    // would be 4.
    Buy(0);
    EXPECT_EQ(Capacity(), 12);
}

TEST_F(ShopUpgradCommandTest, ItemTracksLeaveTheCapacityAloneAndOddTabsDoNothing) {
    SetMoney(1000);
    for (int tab : {1, 2, 3}) Buy(tab);
    EXPECT_EQ(Capacity(), 10);
    EXPECT_EQ(Money(), 1000 - 99 - 60 - 50);

    // -1 and 4 lie just outside the tabs 0 to 3. The empty record shows that such a tab does not
    // even bring a toast.
    for (int tab : {-1, 4}) {
        Buy(tab);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(Money(), 791);
}

// The two tiers of every track make 10 levels; the biggest ship holds 10 + 10 fish.
TEST_F(ShopUpgradCommandTest, SavedNumbersOutOfRangeLoadHeldToWhatTheyCanMean) {
    struct Saved {
        const char* key;
        int stored;
        int read;
    };
    // Several rows sit on either side of a limit: level 11 is cut to 10, while 10 is kept and must
    // not warn.
    const Saved table[] = {
        {"Money", -5, 0},
        {"Money", INT_MIN, 0},
        {"Money", 7, 7},
        {"capability", 3, 10},
        {"capability", INT_MIN, 10},
        {"capability", 99, 20},
        {"capability", 15, 15},
        {"currentShipUpgradeIndex", -3, 0},
        {"currentShipUpgradeIndex", 11, 10},
        {"currentKnifeUpgradeIndex", INT_MIN, 0},
        {"currentRodUpgradeIndex", 500, 10},
        {"currentHookUpgradeIndex", INT_MAX, 10},
        {"currentHookUpgradeIndex", 10, 10},
    };
    auto read = [this](const std::string& key) {
        if (key == "Money") return Money();
        if (key == "capability") return Capacity();
        const char* counters[] = {"currentShipUpgradeIndex", "currentKnifeUpgradeIndex", "currentRodUpgradeIndex",
                                  "currentHookUpgradeIndex"};
        for (int tab = 0; tab < 4; ++tab)
            if (key == counters[tab]) return Counter(tab).Value();
        ADD_FAILURE() << "unknown key " << key;
        return -1;
    };
    for (const Saved& s : table) {
        SCOPED_TRACE(testing::Message() << s.key << " stored as " << s.stored);
        eng::PlayerPrefs::DeleteAll();
        eng::PlayerPrefs::SetInt(s.key, s.stored);
        // The log is cleared just before the relaunch, so the warnings counted below come from
        // loading this one value.
        log.Clear();
        Relaunch();
        EXPECT_EQ(read(s.key), s.read);
        size_t warnings = 0;
        for (const eng::LogLine& line : log.lines())
            if (line.level == eng::LogLevel::Warning && line.text.find(std::string("\"") + s.key + "\"") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, s.read == s.stored ? 0u : 1u) << "one warning naming the key";
    }
}

TEST_F(ShopUpgradCommandTest, EveryPurchaseFromADamagedNegativeLevelRaisesTheLevel) {
    for (const int stored : {-3, INT_MIN}) {
        SCOPED_TRACE(stored);
        eng::PlayerPrefs::DeleteAll();
        eng::PlayerPrefs::SetInt("currentHookUpgradeIndex", stored);
        // 150 coins pay for exactly three hook levels. Held to 0 on load, the counter goes 1, 2,
        // 3; counted on from -3, the first purchase would only reach -2.
        eng::PlayerPrefs::SetInt("Money", 150);
        Relaunch();
        for (int level = 1; level <= 3; ++level) {
            Buy(3);
            EXPECT_EQ(Counter(3).Value(), level);
        }
        EXPECT_EQ(Money(), 0) << "three levels of 50";
        EXPECT_EQ(eng::PlayerPrefs::GetInt("currentHookUpgradeIndex", -1), 3);
    }
}

}  // namespace
