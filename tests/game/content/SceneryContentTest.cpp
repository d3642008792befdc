// The hub as the game builds it: the boat model in the ship holder, the barrier that its keys
// open, and the scenery.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/HookTemplates.h"
#include "game/content/SceneryContent.h"
#include "game/content/Scenes.h"
#include "game/core/StateTestFixture.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/world/DoorController.h"
#include "game/world/InterationsHandler.h"
#include "game/world/Key.h"

namespace {

using GameLogic::Components::Door::DoorController;
using GameLogic::Components::Door::Key;

class SceneryContentTest : public StateTest {
protected:
    // The build list has to be registered before the hub is asked for by name. LoadScene only
    // requests the change and LoadPendingScene carries it out. The two frames then let the new
    // objects run, so every test here starts with the hub two frames old.
    void LoadHub() {
        Scenes::RegisterBuildList();
        eng::SceneManager::LoadScene(Scenes::kHub);
        engine.LoadPendingScene();
        engine.RunFrames(2);
    }
    // Gives null both when no object has the door's name and when that object lacks the
    // controller, so callers assert on the result before using it.
    static DoorController* Door() {
        eng::GameObject* door = eng::GameObject::Find(SceneryContent::kDoorName);
        return door ? door->GetComponent<DoorController>() : nullptr;
    }
};

TEST_F(SceneryContentTest, TheHubsBoatCarriesTheModelOfTheShipTierInUse) {
    LoadHub();
    eng::GameObject* holder = eng::GameObject::Find(SceneryContent::kShipHolderName);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->transform()->parent()->gameObject()->tag(), "PlayerBoat");
    // Fatal on failure, because GetChild(0) below needs a child; a second model left in the holder
    // fails here too.
    ASSERT_EQ(holder->transform()->childCount(), 1);
    eng::GameObject* model = holder->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(model->name(), "Ship1(Clone)");
    auto* picture = model->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->sprite, "boat");
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "boat model"));
}

TEST_F(SceneryContentTest, TheBarrierHoldsTheHookUntilBothKeysAreOpen) {
    LoadHub();
    DoorController* door = Door();
    ASSERT_TRUE(door);
    ASSERT_TRUE(door->keys);
    ASSERT_EQ(door->keys->size(), 2u);
    for (const auto& key : *door->keys) {
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->CompareTag("Key"));
        EXPECT_FALSE(key->IsOpen());
    }
    for (const auto& light : door->lights) EXPECT_TRUE(light->activeSelf());

    // The hook sinking onto the barrier rests on it.
    const eng::Vec2 above = SceneryContent::kDoorCenter + eng::Vec2{0, 1};
    // The ray starts one unit above the door's centre and is one unit long, so it ends at the
    // centre: the barrier has to be the first obstacle met on the way down. It uses the hook
    // templates' own obstacle mask, so a door on another layer would be missed.
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(above, {0, -1}, 1.0f, HookTemplates::ObstacleMask());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), door->gameObject());

    for (const auto& key : *door->keys) key->UseKey();
    engine.RunFrames(100);
    EXPECT_FLOAT_EQ(door->transform()->localScale().x, 0.0f);
}

TEST_F(SceneryContentTest, KeysOpenedInAnEarlierRunOpenTheBarrierAsTheHubLoads) {
    // The keys are stored as open before the hub loads, since the barrier has to find them that
    // way without any UseKey call.
    for (int id : SceneryContent::kKeyIds) eng::PlayerPrefs::SetInt(Key::PrefsKey(id), 1);
    LoadHub();
    DoorController* door = Door();
    ASSERT_TRUE(door);
    // Only LoadHub's two frames have passed, so the barrier is caught while shrinking: already
    // below full width but still above half, which a door that vanished at once would fail. The 90
    // frames below let it finish.
    EXPECT_LT(door->transform()->localScale().x, 1.0f);
    EXPECT_GT(door->transform()->localScale().x, 0.5f);
    engine.RunFrames(90);
    EXPECT_FLOAT_EQ(door->transform()->localScale().x, 0.0f);
    for (const auto& light : door->lights) EXPECT_FALSE(light->activeSelf());
}

// A new player finds the stations by what stands on the deck: each has a sign with the picture
// its interact button will show.
TEST_F(SceneryContentTest, EveryStationIsMarkedOnTheDeckWithThePictureOfItsButton) {
    LoadHub();
    const std::pair<std::string, const char*> stations[] = {
        {InterationsHandler::kFishingTrigger, UIInGameButton::kFishingSprite},
        {InterationsHandler::kScalingTrigger, UIInGameButton::kScalingSprite},
        {InterationsHandler::kFeedingTrigger, UIInGameButton::kFeedingSprite},
    };
    for (const auto& [name, picture] : stations) {
        SCOPED_TRACE(name);
        eng::GameObject* station = eng::GameObject::Find(name);
        ASSERT_TRUE(station);
        eng::Transform* sign = station->transform()->Find("Sign");
        ASSERT_TRUE(sign);
        auto* renderer = sign->gameObject()->GetComponent<eng::SpriteRenderer>();
        // activeInHierarchy also catches a sign hidden by an inactive parent, which activeSelf
        // would not.
        ASSERT_TRUE(renderer && renderer->enabled() && sign->gameObject()->activeInHierarchy());
        EXPECT_EQ(renderer->sprite, picture);
        EXPECT_TRUE(eng::SpriteCatalogue::Has(picture));
        // Measured from the picture's lower edge: for a station at y = 2 the whole sign must lie
        // above y = 3.
        EXPECT_GT(renderer->bounds().min().y, station->transform()->position().y + 1.0f) << "above the player's head";
    }
}

}  // namespace
