/*
 * Sends ChangeShipCommand at a holder object and reads back the names of the children left under
 * it. The fixture registers a template for each tier's model and puts an unrelated child in the
 * holder, so a rebuild shows as that child being replaced. The tier comes from the ship counter,
 * which the tests set directly, at five levels a tier.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/progression/ChangeShipCommand.h"
#include "game/progression/ShopFixture.h"

namespace {

class ChangeShipCommandTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* name : {"TestShip1", "TestShip2"})
            eng::Resources::RegisterTemplate(name, [](eng::GameObject* root) {
                root->transform()->SetLocalPosition({0, 1, 0});
            });
        holder = eng::GameObject::Create("ShipHolder")->transform();
        holder->SetPosition({5, -2, 0});
        eng::GameObject::Create("OldModel", holder);
    }

    // The command, then the end of the frame, when the old model goes.
    std::string Rebuild(eng::Transform* container) {
        ChangeShipCommand command(container);
        Arch()->SendCommand(command);
        engine.Step();
        std::string names;
        for (int i = 0; i < holder->childCount(); ++i) names += (i ? "," : "") + holder->GetChild(i)->gameObject()->name();
        return names;
    }

    eng::Transform* holder = nullptr;
};

TEST_F(ChangeShipCommandTest, TheHolderCarriesTheModelOfTheTierInUse) {
    EXPECT_EQ(Rebuild(holder), "TestShip1(Clone)");
    eng::Transform* model = holder->GetChild(0);
    EXPECT_EQ(model->localPosition(), (eng::Vec3{0, 1, 0})) << "placed relative to the holder";

    Counter(0).SetValue(4);
    EXPECT_EQ(Rebuild(holder), "TestShip1(Clone)") << "rebuilt, the same tier's model";
    EXPECT_NE(holder->GetChild(0), model);
    Counter(0).SetValue(5);
    // Level 5 is the first of the second tier, since 5 / 5 = 1, while level 4 above still gives
    // entry 0; the two values pin the edge.
    EXPECT_EQ(Rebuild(holder), "TestShip2(Clone)");
    Counter(0).SetValue(10);  // complete: the last tier's model
    EXPECT_EQ(Rebuild(holder), "TestShip2(Clone)");
}

TEST_F(ChangeShipCommandTest, ATierWithoutAModelTemplateKeepsTheBoatAsItIs) {
    shop->ShipUpgrades[0]->shipPrefab = "NoSuchShip";
    EXPECT_EQ(Rebuild(holder), "OldModel");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchShip"));
    // Without a container there is nothing to rebuild. The names still come from the member holder
    // and not from the argument, so this shows the holder untouched.
    EXPECT_EQ(Rebuild(nullptr), "OldModel");
}

}  // namespace
