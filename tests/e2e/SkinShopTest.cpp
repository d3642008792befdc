// The skin shop in the real "Hub World": the HUD's skin button opens it over a hidden HUD, a tap
// on a locked row offers it at its price, the buy button buys it with exactly that money, and
// the close button brings the HUD back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/SkinPanelModel.h"
#include "game/progression/SkinUnit.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UIInGameButton.h"
#include "support/StartInHub.h"
#include "support/Taps.h"

namespace {

// Boots the hub for each test and keeps what the checks need: the HUD's button component, and the
// text of each notification in the order it was sent. Taps go through the shared pointer, so a
// test acts on widgets by position and then reads the models and the panel.
class SkinShopTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        // Subscribed before the hub starts, so notices sent during start-up are recorded too; look
        // at the last entry rather than the count.
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        hud = StartInHub(engine);
        ASSERT_TRUE(hud);
    }
    void TearDown() override {
        // The pointer is reached through a static accessor and a failed assertion can end a test
        // mid-press, so the press is lifted here.
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }
    void TapOn(eng::Component* widget) {
        // Layout is refreshed first because the corners read below would otherwise be stale for a
        // widget just shown or rebuilt.
        if (auto* canvas = widget->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(widget->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260)
        // give (200, 230).
        Taps::TapAt(engine, (corners[0] + corners[2]) * 0.5f);
    }

    eng::Ref<UIInGameButton> hud;
    std::vector<std::string> notices;
};

TEST_F(SkinShopTest, ALockedSkinIsBoughtWithExactlyItsPriceByTaps) {
    ASSERT_TRUE(Taps::TapWidget(engine, "SkinPanelButton"));
    auto panel = Ostrelle::UI::UIManager::Instance().GetPanel<UISkinPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the HUD hides under the skin shop";

    // The first skin that is still locked, at its price.
    const auto& skins = Model<SkinPanelModel>()->skinSO->SkinUnitModelList;
    // The list's size stands for "none found"; the assertion after the loop stops the test before
    // it is used as an index.
    size_t locked = skins.size();
    for (size_t i = 0; i < skins.size() && i < panel->SkinUnits().size(); ++i)
        if (panel->SkinUnits()[i]->LockImage->gameObject()->activeSelf()) {
            locked = i;
            break;
        }
    ASSERT_LT(locked, skins.size()) << "the game's skins include one to buy";
    const SkinUnitModel skin = skins[locked];
    // The boundary case: with a cost of 300 the player holds 300, so the purchase must succeed and
    // leave 0.
    Model<MoneyModel>()->Money.SetValue(skin.cost);
    engine.Step();
    EXPECT_EQ(panel->MoneyText()->text(), std::to_string(skin.cost));

    // Rows are fetched from the panel anew at each use, since buying rebuilds them and a kept row
    // could be out of date.
    TapOn(panel->SkinUnits()[locked]->Button.Get());
    EXPECT_TRUE(panel->SkinUnits()[locked]->BorderImage->gameObject()->activeSelf());
    EXPECT_TRUE(panel->CostNodeGameObject()->activeSelf());
    EXPECT_EQ(panel->CostText()->text(), "花费:" + std::to_string(skin.cost));
    ASSERT_TRUE(panel->BuyButton()->gameObject()->activeSelf());

    TapOn(panel->BuyButton());
    EXPECT_EQ(Model<MoneyModel>()->Money.Value(), 0);
    EXPECT_EQ(Model<SkinPanelModel>()->currentEquipedSkinID.Value(), skin.id);
    // Fatal, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "购买成功");
    EXPECT_FALSE(panel->SkinUnits()[locked]->LockImage->gameObject()->activeSelf()) << "the rebuilt row is open";
    EXPECT_FALSE(panel->BuyButton()->gameObject()->activeSelf());
    EXPECT_EQ(panel->MoneyText()->text(), "0");

    TapOn(panel->CloseButton());
    EXPECT_FALSE(panel->gameObject->activeSelf());
    EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the HUD is back";
}

}  // namespace
