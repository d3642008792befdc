// The older shop in the real "Hub World": the J, K and L keys buy the next hook, rod and knife
// entry and equip it at once, and the scene's shop menu buys a row with a tap and hands back
// to the HUD on exit.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Scenes.h"
#include "game/content/ShopMenuContent.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerStats.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopMenu.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"
#include "game/world/MainMenu.h"
#include "support/StartInHub.h"

namespace {

// Plays the shop through simulated input in a booted hub, keeping raw pointers to its HUD and shop
// that the tests read once SetUp has passed. The helpers set keyboard or pointer state and then
// step the inherited engine, so a press and its release each get a frame. A purchase is judged by
// the shop's track index, the item equipped in PlayerStats and the balance in MoneyModel.
class OldShopTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        hud = StartInHub(engine);
        ASSERT_TRUE(hud);
        shop = ShopManager::Instance.Get();
        ASSERT_TRUE(shop);
        // The tests index hook and rod entries 0 and 1 and knife entry 0 directly, so shorter
        // lists must stop here; a fatal failure in SetUp keeps the test body from running.
        ASSERT_GE(shop->HookUpgrades.size(), 2u);
        ASSERT_GE(shop->RodUpgrades.size(), 2u);
        ASSERT_GE(shop->KnifeUpgrades.size(), 1u);
    }
    void TearDown() override {
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }

    void TapKey(const char* key) {
        eng::Keyboard::current()->SetKey(key, true);
        engine.Step();
        // The release needs its own frame: the first test taps j twice, and with no step while the
        // key is up the two taps would look like one long hold.
        eng::Keyboard::current()->SetKey(key, false);
        engine.Step();
    }
    void PointerTo(eng::Vec2 at, bool down) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        engine.Step();
    }
    // The tap lands midway between two opposite corners, so (100, 200) and (300, 260) give (200,
    // 230). Layout is updated first so that the corners are current for a menu that has only just
    // been shown. The named object must have a RectTransform, since the cast is unchecked.
    void TapWidget(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_TRUE(go) << "no " << name << " is shown";
        if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
        const eng::Vec2 at = (corners[0] + corners[2]) * 0.5f;
        PointerTo(at, true);
        PointerTo(at, false);
    }
    static int Money() { return GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value(); }
    static void SetMoney(int value) { GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.SetValue(value); }

    UIInGameButton* hud = nullptr;
    ShopManager* shop = nullptr;
};

using oldShop = OldShopTest;

TEST_F(oldShop, TheKeysBuyTheNextEntryOfEachTrackAndEquipIt) {
    SetMoney(100000);
    const int hookCost = static_cast<int>(shop->HookUpgrades[0].cost);
    const int rodCost = static_cast<int>(shop->RodUpgrades[0].cost);
    const int knifeCost = static_cast<int>(shop->KnifeUpgrades[0].cost);

    TapKey("j");
    // The index points at the next entry for sale, so buying entry 0 moves it to 1 while the
    // equipped hook is entry 0.
    EXPECT_EQ(shop->currentHookUpgradeIndex(), 1);
    EXPECT_EQ(PlayerStats::Instance->currentHook, shop->HookUpgrades[0].hook);
    TapKey("k");
    EXPECT_EQ(shop->currentRodUpgradeIndex(), 1);
    EXPECT_EQ(PlayerStats::Instance->currentRod, shop->RodUpgrades[0].rod);
    TapKey("l");
    EXPECT_EQ(shop->currentKnifeUpgradeIndex(), 1);
    EXPECT_EQ(PlayerStats::Instance->currentKnife, shop->KnifeUpgrades[0].knife);
    EXPECT_EQ(Money(), 100000 - hookCost - rodCost - knifeCost);

    TapKey("j");
    EXPECT_EQ(PlayerStats::Instance->currentHook, shop->HookUpgrades[1].hook) << "the second entry, at once";
}

TEST_F(oldShop, TheHubsMenuBuysARowWithATapAndGivesTheHudBackOnExit) {
    ShopMenu* menu = hud->shopMenu.Get();
    ASSERT_TRUE(menu) << "the hub ties its menu to the HUD";
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(menu->uiInGameButton.Get(), hud);

    SetMoney(100000);
    hud->OnShopButtonPress();  // the handler the scene may bind a button to
    engine.Step();
    ASSERT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_EQ(menu->rodUpgradeTitleText->text(), shop->RodUpgrades[0].rod->DisplayName);

    TapWidget(ShopMenuContent::kRodUpgradeButton);
    EXPECT_EQ(shop->currentRodUpgradeIndex(), 1);
    EXPECT_EQ(PlayerStats::Instance->currentRod, shop->RodUpgrades[0].rod);
    // After the purchase the row offers the following entry, so this check needs a second rod in
    // the list.
    EXPECT_EQ(menu->rodUpgradeTitleText->text(), shop->RodUpgrades[1].rod->DisplayName);
    EXPECT_EQ(menu->BalanceText->text(), "$" + std::to_string(Money()));

    TapWidget(ShopMenuContent::kExitButton);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    // An active HUD is not enough: its shop button must take presses again too.
    EXPECT_TRUE(hud->shopButton->interactable);
}

}  // namespace
