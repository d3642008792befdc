// The HUD's panels in the real "Hub World", driven by taps: the skin shop opens over a hidden
// HUD, offers a locked row at its price and buys it with exactly that money; the handbook
// counts the catches and its first reached chest pays its coins once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Pointer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/SkinPanelModel.h"
#include "game/progression/SkinUnit.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/UIManager.h"
#include "support/StartInHub.h"
#include "support/Taps.h"

namespace {

// Taps through the skin shop and the handbook in a running hub and compares the panels with the
// models behind them. Each test first puts money or catches straight into a model, opens a panel
// with its HUD button, taps inside it, then reads both the model and the widgets. HUD buttons are
// tapped by name; rows, chests and panel buttons are tapped through TapOn. The notice listener is
// registered before the hub starts, and the tests read the latest text from the end of the list.
class HubPanelsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        hud = StartInHub(engine);
        ASSERT_TRUE(hud);
    }
    void TearDown() override {
        // The pointer is shared between tests, so it is released here even when a test stops
        // early.
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }
    // Taps the centre of a widget already in hand. The cast to RectTransform is unchecked, so pass
    // only transforms of UI widgets.
    void TapOn(eng::Transform* widget) {
        if (auto* canvas = widget->gameObject()->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(widget)->GetWorldCorners(corners);
        Taps::TapAt(engine, (corners[0] + corners[2]) * 0.5f);
    }
    static int Money() { return GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value(); }

    eng::Ref<UIInGameButton> hud;
    std::vector<std::string> notices;
};

TEST_F(HubPanelsTest, ALockedSkinIsBoughtWithExactlyItsPriceByTaps) {
    ASSERT_TRUE(Taps::TapWidget(engine, "SkinPanelButton"));
    auto panel = Ostrelle::UI::UIManager::Instance().GetPanel<UISkinPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the HUD hides under the skin shop";

    // The first skin that is still locked, at its price.
    const auto& skins = Model<SkinPanelModel>()->skinSO->SkinUnitModelList;
    // The list's size stands for "none found"; the assertion after the loop then stops the test
    // before the index is used.
    size_t locked = skins.size();
    // Rows and skins are matched by index and the shorter list ends the search: with 6 skins and 4
    // rows, only 0 to 3 are looked at.
    for (size_t i = 0; i < skins.size() && i < panel->SkinUnits().size(); ++i)
        if (panel->SkinUnits()[i]->LockImage->gameObject()->activeSelf()) {
            locked = i;
            break;
        }
    ASSERT_LT(locked, skins.size()) << "the game's skins include one to buy";
    // A copy, so the id and price compared after the purchase are the ones read before it.
    const SkinUnitModel skin = skins[locked];
    // The smallest balance that can pay. A shop that asked for more than the price would refuse
    // it, and a wrong deduction would leave something other than 0.
    Model<MoneyModel>()->Money.SetValue(skin.cost);
    engine.Step();
    EXPECT_EQ(panel->MoneyText()->text(), std::to_string(skin.cost));

    // The first tap only selects the row: border, cost and buy button appear, and the money is
    // spent by the next tap.
    TapOn(panel->SkinUnits()[locked]->Button->transform());
    EXPECT_TRUE(panel->SkinUnits()[locked]->BorderImage->gameObject()->activeSelf());
    EXPECT_TRUE(panel->CostNodeGameObject()->activeSelf());
    EXPECT_EQ(panel->CostText()->text(), "花费:" + std::to_string(skin.cost));
    ASSERT_TRUE(panel->BuyButton()->gameObject()->activeSelf());

    TapOn(panel->BuyButton()->transform());
    EXPECT_EQ(Model<MoneyModel>()->Money.Value(), 0);
    EXPECT_EQ(Model<SkinPanelModel>()->currentEquipedSkinID.Value(), skin.id);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "购买成功");
    // The row is fetched from the panel again, since the purchase rebuilds it and a pointer kept
    // from before could be stale.
    EXPECT_FALSE(panel->SkinUnits()[locked]->LockImage->gameObject()->activeSelf()) << "the rebuilt row is open";
    EXPECT_FALSE(panel->BuyButton()->gameObject()->activeSelf());
    EXPECT_EQ(panel->MoneyText()->text(), "0");

    TapOn(panel->CloseButton()->transform());
    EXPECT_FALSE(panel->gameObject->activeSelf());
    EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the HUD is back";
}

TEST_F(HubPanelsTest, TheFirstReachedChestPaysOnceByTaps) {
    // Enough catches of one species for the first chest.
    auto boxes = eng::Resources::Load<HandBookBox>("HandBookBoxData");
    ASSERT_TRUE(boxes && !boxes->BoxInfos.empty());
    const BoxInfo first = boxes->BoxInfos.front();
    // With a reward of 0 the checks on the balance would pass without any payment.
    ASSERT_GT(first.rewardMoney, 0);
    // All catches go to fish id 1, so the total lands exactly on the chest's threshold: a need of
    // 10 must show as "10" in the panel.
    for (int i = 0; i < first.needFishCount; ++i) Model<HandBookModel>()->AddFishKilledCount(1);

    ASSERT_TRUE(Taps::TapWidget(engine, "HandBookButton"));
    auto panel = Ostrelle::UI::UIManager::Instance().GetPanel<UIHandBookPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the handbook leaves the HUD as it is";
    EXPECT_EQ(panel->FishCountText()->text(), std::to_string(first.needFishCount));
    ASSERT_GE(panel->BoxGroupRectTransform()->childCount(), 1);

    eng::Transform* chest = panel->BoxGroupRectTransform()->children().front();
    // Later checks are relative to this balance: from 50 with a reward of 100, both the first and
    // the second tap must leave 150.
    const int before = Money();
    TapOn(chest);
    EXPECT_EQ(Money(), before + first.rewardMoney);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "获得" + std::to_string(first.rewardMoney) + "金币");
    EXPECT_TRUE(Model<HandBookModel>()->BoxStatusDic().count(first.id));

    TapOn(chest);
    EXPECT_EQ(Money(), before + first.rewardMoney) << "a chest pays once";
}

}  // namespace
