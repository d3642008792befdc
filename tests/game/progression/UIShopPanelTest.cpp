/*
 * Works the shop panel through its tabs and buttons and checks what it shows, what it sends and
 * when it stops listening. Open builds the panel from the game's template, FaceOf reduces it to
 * comparable values, and Click invokes a button's action directly, so a purchase travels from the
 * panel to the shop's counters and money and back into the panel's texts. Refreshes counts a log
 * line, which lets a test tell one refresh from several that look the same. Later tests remove the
 * panel or its scene and check that money and upgrade events no longer reach it. The last one
 * covers the separate button that pays coins for a reward.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/HudContent.h"
#include "game/content/UIContent.h"
#include "game/core/PlayerStats.h"
#include "game/progression/BtnAddMoney.h"
#include "game/progression/ShopFixture.h"
#include "game/progression/UIShopPanel.h"
#include "support/KitRoot.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIProgress.h"

namespace {

using Events = std::vector<std::string>;
using Ostrelle::UI::UIManager;

// The shop panel made from the game's own template.
class UIShopPanelTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        UIContent::BuildUIRoot();
        HudContent::RegisterShopPanelTemplate();
    }
    std::shared_ptr<UIShopPanel> Open() {
        auto panel = UIManager::Instance().ShowPanel<UIShopPanel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // What the panel shows: name, picture, price, pips, whether the upgrade button is there.
    struct Face {
        std::string name, image, cost, desc;
        int pips;
        bool button;
        bool operator==(const Face&) const = default;
    };
    static Face FaceOf(const UIShopPanel& panel) {
        int pips = 0;
        // Counts the pips whose objects are active; each bool adds 0 or 1. The progress bar always
        // has its five objects, so their number alone says nothing about the level.
        for (const auto& pip : panel.UpgradUIProgress()->gameObjects) pips += pip->activeSelf();
        return {panel.ItemNameText()->text(), panel.DisplayImage()->sprite, panel.CostText()->text(),
                panel.DescText()->text(), pips, panel.UpgradeButton()->gameObject()->activeSelf()};
    }
    static void Click(eng::ui::Button* button) { button->onClick.Invoke(); }

    // The total since the log was last empty, so tests take the value before an action and compare
    // the difference.
    int Refreshes() const { return log.Count("刷新属性商店"); }
};

TEST_F(UIShopPanelTest, TheTemplateBindsAllThirteenEntries) {
    auto panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->UIMaskButton(), nullptr);
    EXPECT_NE(panel->ShipToggle(), nullptr);
    EXPECT_NE(panel->KinfeToggle(), nullptr);
    EXPECT_NE(panel->RodToggle(), nullptr);
    EXPECT_NE(panel->HookToggle(), nullptr);
    EXPECT_NE(panel->ItemNameText(), nullptr);
    EXPECT_NE(panel->DisplayImage(), nullptr);
    ASSERT_NE(panel->UpgradUIProgress(), nullptr);
    EXPECT_EQ(panel->UpgradUIProgress()->gameObjects.size(), 5u);
    EXPECT_NE(panel->TotalMoneyText(), nullptr);
    EXPECT_NE(panel->DescText(), nullptr);
    EXPECT_NE(panel->CostText(), nullptr);
    EXPECT_NE(panel->UpgradeButton(), nullptr);
    EXPECT_NE(panel->CloseButton(), nullptr);
    EXPECT_EQ(panel->Mono(), panel->gameObject->GetComponent<CodeBind::CSCodeBindMono>());
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "UIShopPanel"));

    panel->ClearBind();
    EXPECT_EQ(panel->Mono(), nullptr);
    EXPECT_EQ(panel->Transform(), nullptr);
    EXPECT_EQ(panel->CloseButton(), nullptr);
    // The accessors go back to null once the binding is cleared, although the panel object is
    // still alive.
    EXPECT_EQ(panel->UpgradUIProgress(), nullptr);
}

TEST_F(UIShopPanelTest, BuyingTheFifthLevelMovesThePanelToTheNextTier) {
    SetMoney(1000);
    // Five levels make a tier, so a counter of 4 shows the first ship with four pips. The purchase
    // costs 100, leaves 900 and brings the counter to 5, which is shown as the second ship with no
    // pips.
    Counter(0).SetValue(4);
    auto panel = Open();
    EXPECT_EQ(FaceOf(*panel), (Face{"小渔船", "ship_1", "花费:100", "一条小船", 4, true}));
    EXPECT_EQ(panel->TotalMoneyText()->text(), "1000");
    EXPECT_EQ(events, (Events{"hideMain"}));

    // The panel is refreshed by the purchase itself, before the toast goes out.
    std::string nameAtToast;
    // Runs during the purchase and keeps the name visible at that moment. Reading the panel after
    // the click could not tell whether the refresh came before or after the toast.
    Arch()->RegisterEvent<ShowNotificationEvent>([&](const ShowNotificationEvent&) {
        nameAtToast = panel->ItemNameText()->text();
    });
    events.clear();
    const int before = Refreshes();
    Click(panel->UpgradeButton());
    // Exactly one: the money change and the upgrade event of a single purchase must not refresh
    // the shop twice.
    EXPECT_EQ(Refreshes() - before, 1);
    EXPECT_EQ(nameAtToast, "中型渔船");
    EXPECT_EQ(FaceOf(*panel), (Face{"中型渔船", "ship_2", "花费:300", "", 0, true}));
    EXPECT_EQ(panel->TotalMoneyText()->text(), "900");
    EXPECT_EQ(events, (Events{"upgrade", "ship", "toast:升级成功"}));
}

TEST_F(UIShopPanelTest, TheLastLevelHidesTheButtonAndKeepsTheLastTierShown) {
    engine.SuspendWakes();
    auto* stats = eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    engine.ResumeWakes();
    engine.Step();  // equips at its first frame

    SetMoney(500);
    // A counter of 9 is the second knife tier with four pips. Buying makes it 10, and as there is
    // no third tier the panel stays on the second with five pips instead of moving on to an empty
    // one.
    Counter(1).SetValue(9);
    auto panel = Open();
    panel->KinfeToggle()->SetIsOn(true);
    EXPECT_EQ(Shop()->currentIndex, 1);
    EXPECT_EQ(FaceOf(*panel), (Face{"剔鳞刀", "knife_2", "花费:120", "剔鳞刀的说明", 4, true}));

    Click(panel->UpgradeButton());
    EXPECT_EQ(FaceOf(*panel), (Face{"剔鳞刀", "knife_2", "花费:120", "剔鳞刀的说明", 5, false}));
    EXPECT_EQ(Money(), 380);
    EXPECT_EQ(Shop()->GetKnifeLevel(), 5);
    // The purchase also reaches the player's equipment, which has to exist and have run its first
    // frame before the click.
    EXPECT_EQ(stats->currentKnife, shop->KnifeUpgrades[1].knife);

    // Sent anyway, the purchase changes nothing and shows nothing.
    events.clear();
    // The action is invoked directly, so it runs although the button's object is inactive; the
    // command itself has to refuse the purchase.
    Click(panel->UpgradeButton());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Money(), 380);
}

TEST_F(UIShopPanelTest, OnlyATabTurningOnSwitchesAndRefreshes) {
    auto panel = Open();
    EXPECT_EQ(panel->CostText()->text(), "花费:100");

    int before = Refreshes();
    panel->KinfeToggle()->SetIsOn(true);  // the ship tab turns off first: that does nothing
    EXPECT_EQ(Shop()->currentIndex, 1);
    EXPECT_EQ(Refreshes() - before, 1);
    // A price with a fraction keeps it in the text, while the whole number above is shown without
    // decimals.
    EXPECT_EQ(panel->CostText()->text(), "花费:99.9");

    before = Refreshes();
    panel->KinfeToggle()->SetIsOn(false);  // the group keeps its one tab on
    // The tab never went off, so turning it on is no change and must not cause another refresh.
    panel->KinfeToggle()->SetIsOn(true);
    EXPECT_EQ(Refreshes() - before, 0);

    panel->RodToggle()->SetIsOn(true);
    EXPECT_EQ(Shop()->currentIndex, 2);
    EXPECT_EQ(FaceOf(*panel), (Face{"竹竿", "rod_1", "花费:60", "竹竿的说明", 0, true}));

    panel->HookToggle()->SetIsOn(true);
    EXPECT_EQ(Shop()->currentIndex, 3);
    EXPECT_EQ(FaceOf(*panel), (Face{"铁钩", "hook_1", "花费:50", "铁钩的说明", 0, true}));
}

TEST_F(UIShopPanelTest, CloseAndBackdropHideThePanelAndTheMoneyFollowsWhileHidden) {
    auto panel = Open();
    Click(panel->CloseButton());
    EXPECT_FALSE(panel->gameObject->activeSelf());
    EXPECT_EQ(events, (Events{"hideMain", "showMain"}));

    // The money listener stays active while the panel is hidden, so the text is already right at
    // the next show.
    SetMoney(42);
    EXPECT_EQ(panel->TotalMoneyText()->text(), "42");

    EXPECT_EQ(UIManager::Instance().ShowPanel<UIShopPanel>(), panel);
    Click(panel->UIMaskButton());
    // Each show sends one "hideMain" and each hide one "showMain", whether the panel is closed by
    // its button or by the backdrop.
    EXPECT_EQ(events, (Events{"hideMain", "showMain", "hideMain", "showMain"}));
}

// A scene loaded under the open shop: nothing tells the HUD to come back in the middle of the
// load, and the panel's listeners end with its object.
TEST_F(UIShopPanelTest, ASceneChangeUnderTheOpenShopSendsNothing) {
    eng::SceneManager::AddToBuild("Elsewhere", [] { UIContent::BuildUIRoot(); });
    auto panel = Open();
    // Drops the "hideMain" sent by opening, so any entry found later comes from the scene change.
    events.clear();
    eng::SceneManager::LoadScene("Elsewhere");
    engine.Step();
    EXPECT_TRUE(events.empty());
    // The test still holds the panel, but its reference to the scene object has become empty.
    EXPECT_FALSE(panel->gameObject);
    EXPECT_EQ(Model<MoneyModel>()->Money.listenerCount(), 1u) << "only the model's own saving listener";
    // A listener left behind would run now, against objects that are gone. The count above and
    // these calls check the same rule from two sides.
    SetMoney(1000);
    Arch()->SendEvent<OnShopUpgradEvent>();
    engine.Step();
}

TEST_F(UIShopPanelTest, DestroyedPanelsStopListening) {
    auto panel = Open();
    // Watches the panel without keeping it alive. Once the test and the manager have let go,
    // expiry shows that no listener still owns it.
    std::weak_ptr<UIShopPanel> weak = panel;
    panel.reset();
    UIManager::Instance().DestroyPanel<UIShopPanel>();
    EXPECT_TRUE(weak.expired());
    // Its object goes only at the end of the frame; money and purchases must not reach the
    // freed panel before that.
    EXPECT_EQ(Model<MoneyModel>()->Money.listenerCount(), 1u) << "only the model's own saving listener";
    EXPECT_EQ(Arch()->events().ListenerCount<OnShopUpgradEvent>(), 1u) << "only the fixture's recorder";
    SetMoney(1000);
    Arch()->SendEvent<OnShopUpgradEvent>();
    engine.Step();
}

TEST_F(UIShopPanelTest, TheCoinButtonPaysAfterTheRewardAndSaturates) {
    BuildKitRoot(false);
    engine.SuspendWakes();
    eng::GameObject* object = eng::GameObject::Create("Coins");
    auto* button = object->AddComponent<eng::ui::Button>();
    button->onClick.AddListener([] {});  // replaced when the coin button wakes
    object->AddComponent<BtnAddMoney>();
    engine.ResumeWakes();

    SetMoney(100);
    Click(button);
    // The click only asks for the reward. Paying at once would give out the coins before the
    // reward has been granted.
    EXPECT_EQ(Money(), 100) << "paid when the host reports the reward";
    engine.Step();  // the desktop host grants it at the start of the next frame
    EXPECT_EQ(Money(), 600);
    EXPECT_EQ(events.back(), "toast:获得500金币");
    // One listener remains although one was added by hand before the component woke, so a click
    // cannot pay twice.
    EXPECT_EQ(button->onClick.listenerCount(), 1);

    // 100 below the limit with a payment of 500 would overflow by 400, so the sum has to stop at
    // the largest int.
    SetMoney(std::numeric_limits<int>::max() - 100);
    Click(button);
    engine.Step();
    EXPECT_EQ(Money(), std::numeric_limits<int>::max());
}

}  // namespace
