#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/HudContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/ui/FishIcon.h"
#include "game/ui/hud/UIFishSelector.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"

namespace {

// The selector of the game's HUD, over the real fish stores.
class UIFishSelectorTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StateObjects::BuildStateObjects();
        UIContent::BuildUIRoot();
        UIInGameButton* hud = HudContent::BuildHud();
        engine.Step();
        hud->EnableMenu();
        selector = hud->UIFishSelectorGameObject()->GetComponent<UIFishSelector>();
        BeforeFirstFrame();
        engine.Step();  // the selector's first frame
    }
    virtual void BeforeFirstFrame() {}  // an empty strip, unless a test catches here
    static PlayerInventory& Inventory() { return *PlayerInventory::Instance; }
    void Catch(const std::string& name) {
        auto fish = std::make_shared<FishItem>();
        fish->fishName = name;
        fish->icon = "icon_" + name;
        fish->icon_Outline = "outline_" + name;
        Inventory().AddUnScaledFish(fish);
    }
    void TakeNext() { Inventory().getNextUnScaledFish(); }  // sends OnGetNextFishEvent
    void Refresh() { Arch()->SendEvent<OnGetNextFishEvent>(); }
    void Fold() { selector->FoldButton()->onClick.Invoke(); }
    // Long enough for any fold move to end.
    void Settle() {
        for (int i = 0; i < 60; ++i) engine.Step();
    }
    float StripX() const { return selector->SelectorRectTransform()->anchoredPosition().x; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& icon : selector->fishIcons) names.push_back(icon->fishName->text());
        return names;
    }

    UIFishSelector* selector = nullptr;
};

TEST_F(UIFishSelectorTest, FoldTargetsFollowTheStoreUpToFourFish) {
    EXPECT_EQ(StripX(), -368);
    Fold();  // an empty store has nothing to fold out
    Settle();
    EXPECT_EQ(StripX(), -368);
    EXPECT_FALSE(selector->isFoldOut);

    const float targets[] = {-108, 72, 252, 432, 432};
    for (int count = 1; count <= 5; ++count) {
        SCOPED_TRACE(count);
        Catch("fish" + std::to_string(count));
        Refresh();
        Fold();
        Settle();
        EXPECT_EQ(StripX(), targets[count - 1]);
        Fold();
        Settle();
        EXPECT_EQ(StripX(), -368);
    }

    // Folded out, a refresh follows the store; an emptied store folds the strip back.
    Fold();
    Settle();
    while (Inventory().UnscaledHasFish()) TakeNext();
    Settle();
    EXPECT_EQ(StripX(), -368);
    EXPECT_TRUE(selector->isFoldOut);
}

TEST_F(UIFishSelectorTest, IconsListTheNewestFirstAndOnlyChangeOnTheNextTake) {
    Catch("A");
    Catch("B");
    Catch("C");
    Refresh();
    engine.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
    for (const auto& icon : selector->fishIcons) EXPECT_TRUE(icon->gameObject()->activeSelf());

    Fold();
    Settle();
    Catch("D");  // a catch alone does not rebuild the strip
    Settle();
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(StripX(), 252);

    TakeNext();  // A goes
    engine.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"D", "C", "B"}));
    EXPECT_EQ(selector->ContentRectTransform()->childCount(), 3) << "the old icons are gone";
}

TEST_F(UIFishSelectorTest, ClickingAnIconSelectsItsFishAndPlainsThePreviousOne) {
    Catch("A");
    Catch("B");
    Refresh();
    engine.Step();
    FishIcon* b = selector->fishIcons[0].Get();
    FishIcon* a = selector->fishIcons[1].Get();

    a->button->onClick.Invoke();
    b->button->onClick.Invoke();
    EXPECT_EQ(a->displayImage->sprite, "icon_A");
    EXPECT_FALSE(a->Title->activeSelf());
    EXPECT_EQ(b->displayImage->sprite, "outline_B");
    EXPECT_TRUE(b->Title->activeSelf());
    EXPECT_EQ(Inventory().currentSelectedFish, b->fishItem);

    // The next station takes the chosen fish; the rebuilt strip shows nothing selected.
    TakeNext();
    engine.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(selector->fishIcons[0]->Title->activeSelf());
}

// Fish already in the store when the selector first runs are listed at once.
class UIFishSelectorFirstFrameTest : public UIFishSelectorTest {
protected:
    void BeforeFirstFrame() override {
        Catch("A");
        Catch("B");
    }
};

TEST_F(UIFishSelectorFirstFrameTest, TheFirstFrameListsTheStore) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
}

}  // namespace
