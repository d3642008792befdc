/*
 * Checks the text that InventoryUI writes to the Text beside it on the same object: money, both
 * store counts and the value of the next scaled fish.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/StateObjects.h"
#include "game/core/FishItem.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/ui/hud/InventoryUI.h"

namespace {

class InventoryUITest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Must come before any AddScaled, which goes through PlayerInventory::Instance.
        StateObjects::BuildStateObjects();
        eng::ui::RectTransform* rect = eng::ui::RectTransform::Create("Readout");
        text = rect->gameObject()->AddComponent<eng::ui::Text>();
        readout = rect->gameObject()->AddComponent<InventoryUI>();
    }
    void AddScaled(int value) {
        auto fish = std::make_shared<FishItem>();
        fish->scaled = true;
        fish->value = value;
        PlayerInventory::Instance->AddScaledFish(fish);
    }

    eng::ui::Text* text = nullptr;
    InventoryUI* readout = nullptr;
};

TEST_F(InventoryUITest, TheReadoutEndsWithTheNextFishValueOnlyWhenThereIsOne) {
    engine.Step();
    EXPECT_EQ(text->text(), "Money: $100\nUnscaled Fish: 0 / 10\nScaled Fish: 0 / 10");

    // The next fish is the one added first, worth 12, not the dearest (30) or the latest (7).
    AddScaled(12);
    AddScaled(30);
    AddScaled(7);
    engine.Step();
    EXPECT_EQ(text->text(), "Money: $100\nUnscaled Fish: 0 / 10\nScaled Fish: 3 / 10\nValue of Next Fish: 12");

    readout->displayAllItems = false;
    // With displayAllItems off the text is no longer rewritten: money drops to 5, yet the readout
    // keeps $100.
    Model<MoneyModel>()->Money.SetValue(5);
    engine.Step();
    EXPECT_EQ(text->text(), "Money: $100\nUnscaled Fish: 0 / 10\nScaled Fish: 3 / 10\nValue of Next Fish: 12");
}

}  // namespace
