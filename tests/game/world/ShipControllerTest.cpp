/*
 * Checks that the boat's holder carries the model of the current ship tier, swapped when a
 * ChangeShipEvent arrives. The shop fixture supplies the counters, money and architecture; SetUp
 * adds a boat whose holder already has a child, and Models steps one frame before listing the
 * holder's children. Tests change the tier or buy a level, then compare that list. The last test
 * leaves the controller aside and checks the real ship items against the registered templates.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/SceneryContent.h"
#include "game/progression/ChangeShipCommand.h"
#include "game/progression/ShipSo.h"
#include "game/progression/ShopFixture.h"
#include "game/progression/ShopUpgradCommand.h"
#include "game/world/ShipController.h"

namespace {

class ShipControllerTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Empty templates are enough, since these tests look at a model's name and identity and
        // not at its content.
        for (const char* name : {"TestShip1", "TestShip2"}) eng::Resources::RegisterTemplate(name, [](eng::GameObject*) {});
        boat = eng::GameObject::Create("Boat");
        holder = eng::GameObject::Create("ShipHolder", boat->transform())->transform();
        eng::GameObject::Create("SceneModel", holder.Get());
        // The controller must not wake before its container is set, so waking waits until both are
        // done.
        engine.SuspendWakes();
        ship = boat->AddComponent<ShipController>();
        ship->m_ContainerTransform = holder.Get();
        engine.ResumeWakes();
    }

    // What the holder carries at the end of the frame, when replaced models are gone.
    std::string Models() {
        // This step also advances the game, so each call to Models is a frame of its own.
        engine.Step();
        std::string names;
        for (int i = 0; i < holder->childCount(); ++i) names += (i ? "," : "") + holder->GetChild(i)->gameObject()->name();
        return names;
    }

    eng::GameObject* boat = nullptr;
    eng::Ref<eng::Transform> holder;
    ShipController* ship = nullptr;
};

TEST_F(ShipControllerTest, TheModelFollowsTheShipTierFromTheFirstFrameOn) {
    EXPECT_EQ(ship->ContainerTransform(), holder.Get());
    EXPECT_EQ(Models(), "TestShip1(Clone)") << "the scene's model is replaced at the first frame";

    Counter(0).SetValue(5);  // into the second tier, as a bought level leaves it
    EXPECT_EQ(Models(), "TestShip1(Clone)") << "nothing changes before the shop says so";
    Arch()->SendEvent<ChangeShipEvent>();
    EXPECT_EQ(Models(), "TestShip2(Clone)");

    // A tier without a model keeps the boat as it is.
    shop->ShipUpgrades[1]->shipPrefab = "NoSuchShip";
    // Tier 1 is still the current one, so this event asks for the missing model.
    Arch()->SendEvent<ChangeShipEvent>();
    EXPECT_EQ(Models(), "TestShip2(Clone)");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchShip"));
}

TEST_F(ShipControllerTest, ABoughtShipLevelRebuildsTheModelThroughTheShop) {
    EXPECT_EQ(Models(), "TestShip1(Clone)");
    // Kept for its address alone; after the purchase the object may be gone and must not be
    // dereferenced.
    eng::Transform* first = holder->GetChild(0);
    SetMoney(1000);
    Shop()->currentIndex = 0;  // the ship track
    Arch()->SendCommand<ShopUpgradCommand>();
    // One level more stays within the first tier, so the name cannot show the rebuild and the
    // address has to.
    EXPECT_EQ(Models(), "TestShip1(Clone)");
    EXPECT_NE(holder->GetChild(0), first) << "the model was put in again";
}

TEST_F(ShipControllerTest, AGoneHolderNoLongerAnswersShipChanges) {
    EXPECT_EQ(Models(), "TestShip1(Clone)");
    eng::Destroy(boat);
    engine.Step();
    // Cleared after the boat is gone, so only what the event itself logs can fail the test.
    log.Clear();
    Arch()->SendEvent<ChangeShipEvent>();
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "ship holder")) << "the listener outlived the boat";
}

// Every ship item names a boat model the hub can build, each drawn with a catalogued picture.
TEST_F(ShipControllerTest, EveryShipItemHasABoatModel) {
    SceneryContent::RegisterShipTemplates();
    for (const char* item : {"items/ships/Ship1", "items/ships/Ship2", "items/ships/Ship3"}) {
        SCOPED_TRACE(item);
        auto data = eng::Resources::Load<ShipSo>(item);
        ASSERT_TRUE(data);
        ASSERT_TRUE(eng::Resources::HasTemplate(data->shipPrefab));
        eng::GameObject* model = eng::Resources::LoadTemplate(data->shipPrefab);
        auto* picture = model ? model->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
        // Also catches a model that failed to load, as picture is null then, and ends the test
        // before the dereference.
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->sprite.empty());
    }
}

}  // namespace
