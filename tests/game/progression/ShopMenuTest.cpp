/*
 * Drives the shop menu through its own widgets and the HUD, and checks the texts, images, progress
 * bars and buttons it shows. Opening the menu fills the balance and the rows from the money model
 * and from ShopManager's tables and counters. A row button buys through the shop, then redraws the
 * balance and its own row. The HUD's shop button hides the HUD and opens the menu; the menu's exit
 * button, or the HUD call made when the hook goes out, reverses that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/HudContent.h"
#include "game/content/ShopMenuContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerStats.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopMenu.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"

namespace {

// The HUD and the menu as the hub builds them, over a shop of two entries a track: knife 99.5
// and 120, rod 60 and 180, hook 50.7 and 150.
class ShopMenuTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StateObjects::BuildStateObjects();
        UIContent::BuildUIRoot();
        hud = HudContent::BuildHud();
        // The HUD has to exist first because the menu is built onto it; the first test checks the
        // link back, hud->shopMenu.
        menu = ShopMenuContent::BuildShopMenu(hud);
        engine.Step();
        ShopManager* shop = ShopManager::Instance.Get();
        // The tables can be replaced this late because the menu is still closed and reads them
        // when it opens.
        shop->KnifeUpgrades = {{Named<Knife>("小刀", "knife_1"), 99.5f}, {Named<Knife>("剔鳞刀", "knife_2"), 120}};
        shop->RodUpgrades = {{Named<RodItem>("竹竿", "rod_1"), 60}, {Named<RodItem>("碳素竿", "rod_2"), 180}};
        shop->HookUpgrades = {{Named<HookItem>("铁钩", "hook_1"), 50.7f}, {Named<HookItem>("钢钩", "hook_2"), 150}};
    }
    template <class T>
    static std::shared_ptr<T> Named(const char* name, const char* image) {
        auto item = std::make_shared<T>();
        item->DisplayName = name;
        item->DisplayImage = image;
        return item;
    }
    void SetMoney(int value) { Model<MoneyModel>()->Money.SetValue(value); }
    int Money() { return Model<MoneyModel>()->Money.Value(); }
    bool MenuShown() const { return menu->gameObject()->activeSelf(); }

    UIInGameButton* hud = nullptr;
    ShopMenu* menu = nullptr;
};

TEST_F(ShopMenuTest, OpeningShowsTheNextEntryOfEachRowAndWhatCanBePaid) {
    EXPECT_FALSE(MenuShown()) << "hidden until opened";
    ASSERT_EQ(hud->shopMenu.Get(), menu);
    // 99 coins split the rows: too few for the knife at 99.5, enough for the rod at 60 and the
    // hook at 50.7. The cost texts keep the fraction although a purchase takes whole coins.
    SetMoney(99);
    menu->EnableMenu();
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(menu->exitButton->interactable);

    EXPECT_EQ(menu->BalanceText->text(), "$99");
    EXPECT_EQ(menu->knifeUpgradeTitleText->text(), "小刀");
    EXPECT_EQ(menu->knifeUpgradeImage->sprite, "knife_1");
    EXPECT_EQ(menu->knifeUpgradeCostText->text(), "$99.5");
    EXPECT_FALSE(menu->knifeUpgradeButton->interactable) << "99 is less than 99.5";
    EXPECT_EQ(menu->rodUpgradeCostText->text(), "$60");
    EXPECT_TRUE(menu->rodUpgradeButton->interactable);
    EXPECT_EQ(menu->hookUpgradeTitleText->text(), "铁钩");
    EXPECT_EQ(menu->hookUpgradeCostText->text(), "$50.7");
    EXPECT_TRUE(menu->hookUpgradeButton->interactable);
    EXPECT_FLOAT_EQ(menu->hookUpgradeProgressBar->value(), 0.0f);

    // Pressed anyway, the knife row buys nothing.
    menu->knifeUpgradeButton->onClick.Invoke();
    EXPECT_EQ(Money(), 99);
    EXPECT_EQ(ShopManager::Instance->currentKnifeUpgradeIndex(), 0);
}

TEST_F(ShopMenuTest, ARowButtonBuysAndRefreshesOnlyItsOwnRow) {
    // 110 coins cover each single price, so the rows start enabled. The hook leaves 110 - 50 = 60,
    // which is below the knife's 99.5 and exactly the price of the rod.
    SetMoney(110);
    menu->EnableMenu();
    ASSERT_TRUE(menu->rodUpgradeButton->interactable);
    ASSERT_TRUE(menu->knifeUpgradeButton->interactable);

    menu->hookUpgradeButton->onClick.Invoke();  // 50.7 pays 50
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(PlayerStats::Instance->currentHook->DisplayName, "铁钩");
    EXPECT_EQ(menu->hookUpgradeTitleText->text(), "钢钩");
    EXPECT_EQ(menu->hookUpgradeCostText->text(), "$150");
    EXPECT_FLOAT_EQ(menu->hookUpgradeProgressBar->value(), 0.5f);
    EXPECT_FALSE(menu->hookUpgradeButton->interactable);
    EXPECT_EQ(menu->BalanceText->text(), "$60");
    EXPECT_TRUE(menu->knifeUpgradeButton->interactable) << "the knife row waits for its own refresh";

    menu->UpdateKnifeUpgradeDisplay();
    EXPECT_FALSE(menu->knifeUpgradeButton->interactable);
    EXPECT_TRUE(menu->rodUpgradeButton->interactable);

    menu->rodUpgradeButton->onClick.Invoke();  // 60 leaves nothing
    EXPECT_EQ(menu->BalanceText->text(), "$0");
}

TEST_F(ShopMenuTest, ACompleteTrackShowsItsLastEntryWithoutAPrice) {
    // With two entries a counter of 2 is just complete and 5 lies beyond the end. Both have to
    // fall back to the last entry, since the counter itself is no longer a valid index into the
    // table.
    ShopManager::Instance->currentKnifeUpgradeIndex(2);
    ShopManager::Instance->currentRodUpgradeIndex(5);
    // 1000 coins cover every price, so the disabled buttons come from the complete tracks and not
    // from the balance.
    SetMoney(1000);
    menu->EnableMenu();
    EXPECT_EQ(menu->knifeUpgradeTitleText->text(), "剔鳞刀");
    EXPECT_EQ(menu->knifeUpgradeImage->sprite, "knife_2");
    EXPECT_EQ(menu->knifeUpgradeCostText->text(), "");
    EXPECT_FLOAT_EQ(menu->knifeUpgradeProgressBar->value(), 1.0f);
    EXPECT_FALSE(menu->knifeUpgradeButton->interactable);
    EXPECT_EQ(menu->rodUpgradeTitleText->text(), "碳素竿");
    EXPECT_EQ(menu->rodUpgradeCostText->text(), "");
    EXPECT_FALSE(menu->rodUpgradeButton->interactable);

    // A track without entries at all shows no price and cannot be bought.
    ShopManager::Instance->HookUpgrades.clear();
    // Clearing the table does not redraw the row, so it is refreshed by hand; here there is not
    // even a last entry to fall back to.
    menu->UpdateHookUpgradeDisplay();
    EXPECT_EQ(menu->hookUpgradeCostText->text(), "");
    EXPECT_FALSE(menu->hookUpgradeButton->interactable);
}

TEST_F(ShopMenuTest, TheHudOpensTheMenuTheHookClosesItAndExitBringsTheHudBack) {
    hud->EnableMenu();
    engine.Step();

    hud->OnShopButtonPress();
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(hud->gameObject()->activeSelf());

    // Money earned while the menu is closed shows when it opens again.
    menu->exitButton->onClick.Invoke();
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(menu->exitButton->interactable);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_TRUE(hud->shopButton->interactable);
    // The menu is hidden at this point, so the new balance has to be read on opening. The same
    // opening has to turn the exit button back on, which the exit press switched off.
    SetMoney(321);
    hud->OnShopButtonPress();
    EXPECT_EQ(menu->BalanceText->text(), "$321");
    EXPECT_TRUE(menu->exitButton->interactable) << "opened again, the exit works again";

    // The menu is open and the HUD hidden when this call comes, so it has to undo both, as the
    // exit button does.
    hud->DisbaleFishingButton();  // the hook is out
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(menu->exitButton->interactable);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
}

}  // namespace
