#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/progression/ShopFixture.h"
#include "game/progression/ShopUpgradCommand.h"

namespace {

using Events = std::vector<std::string>;

class ShopUpgradCommandTest : public ShopTest {
protected:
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
    Buy(0);
    EXPECT_EQ(Capacity(), 12);
}

TEST_F(ShopUpgradCommandTest, ItemTracksLeaveTheCapacityAloneAndOddTabsDoNothing) {
    SetMoney(1000);
    for (int tab : {1, 2, 3}) Buy(tab);
    EXPECT_EQ(Capacity(), 10);
    EXPECT_EQ(Money(), 1000 - 99 - 60 - 50);

    for (int tab : {-1, 4}) {
        Buy(tab);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(Money(), 791);
}

}  // namespace
