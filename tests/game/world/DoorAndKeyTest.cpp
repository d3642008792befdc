/*
 * Follows a key from touch to open door: using a key stores it as open under its id, swaps its two
 * pictures and has the door that lists it count its closed keys again. That count sets the lights,
 * and when it is zero a tween narrows the door to nothing. Keys read their stored state as they
 * wake, so MakeDoor holds wakes back until ids and lists are set; the door itself acts from its
 * first frame. The tests then run frames to let the tween pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookAttacking.h"
#include "game/world/DoorController.h"
#include "game/world/Key.h"

namespace {

using GameLogic::Components::Door::DoorController;
using GameLogic::Components::Door::Key;

class DoorAndKeyTest : public StateTest {
protected:
    // The references go empty when their objects are destroyed, so a test can remove a key or a
    // light and still ask about the others.
    struct Door {
        DoorController* controller = nullptr;
        std::vector<eng::Ref<Key>> keys;
        std::vector<eng::Ref<eng::GameObject>> lights;
    };

    // A key tagged "Key" with its closed and open pictures, not yet awake.
    static Key* MakeKey(int id, eng::Vec2 at = {}) {
        eng::GameObject* go = eng::GameObject::Create("Key" + std::to_string(id));
        go->SetTag("Key");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* trigger = go->AddComponent<eng::CircleCollider2D>();
        trigger->SetRadius(0.4f);
        trigger->SetIsTrigger(true);
        auto* key = go->AddComponent<Key>();
        key->id = id;
        key->ActiveSprite = eng::GameObject::Create("Closed", go->transform());
        key->DeactiveSprite = eng::GameObject::Create("Open", go->transform());
        return key;
    }

    // A door at scale 1 listing keys with the given ids (none: no list at all), and its lights.
    Door MakeDoor(std::optional<std::vector<int>> keyIds, int lightCount) {
        engine.SuspendWakes();
        Door door;
        eng::GameObject* go = eng::GameObject::Create("Door");
        door.controller = go->AddComponent<DoorController>();
        // An absent list and an empty one mean different things to the door, so the list is
        // created as soon as ids are passed, even if there are none in them.
        if (keyIds) {
            door.controller->keys.emplace();
            for (int id : *keyIds) {
                door.keys.push_back(MakeKey(id));
                door.controller->keys->push_back(door.keys.back());
            }
        }
        for (int i = 0; i < lightCount; ++i) {
            door.lights.push_back(eng::GameObject::Create("Light" + std::to_string(i), go->transform()));
            door.controller->lights.push_back(door.lights.back());
        }
        engine.ResumeWakes();
        return door;
    }

    static std::string Lights(const Door& door) {
        std::string s;
        for (const auto& light : door.lights) s += light->activeSelf() ? '1' : '0';
        return s;
    }
    static float Width(const Door& door) { return door.controller->transform()->localScale().x; }
};

// Three keys, two lights: the lit lights count the closed keys from the first one on.
TEST_F(DoorAndKeyTest, TheLightsCountTheClosedKeysAndTheLastKeyOpensTheDoor) {
    Door door = MakeDoor(std::vector<int>{1, 2, 3}, 2);
    engine.Step();  // the door's first frame
    EXPECT_EQ(Lights(door), "11");
    EXPECT_FALSE(door.controller->TryOpenDoor());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "尝试开门,结果:False"));

    // The lights show the smaller of two numbers, closed keys and lights: 3 closed give 11, 2
    // still give 11, 1 gives 10 and 0 gives 00. So the first key changes no light.
    struct Step {
        int key;
        const char* lights;
        bool opens;
    } steps[] = {{0, "11", false}, {1, "10", false}, {2, "00", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        // An earlier attempt may have logged the same line, so the record is emptied to tie the
        // result to this key, whose use makes the door try by itself.
        log.Clear();
        door.keys[step.key]->UseKey();
        EXPECT_TRUE(door.keys[step.key]->IsOpen());
        EXPECT_FALSE(door.keys[step.key]->ActiveSprite->activeSelf());
        EXPECT_TRUE(door.keys[step.key]->DeactiveSprite->activeSelf());
        EXPECT_EQ(Lights(door), step.lights);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, step.opens ? "尝试开门,结果:True" : "尝试开门,结果:False"));
        engine.Step();
        EXPECT_EQ(Width(door) < 1.0f, step.opens) << "the door narrows only once every key is open";
    }

    // Over 1.5 s the door narrows to nothing, and stays so.
    engine.RunFrames(43);  // 0.75 s after the last key
    EXPECT_GT(Width(door), 0.2f);
    EXPECT_LT(Width(door), 0.8f);
    // 1 + 43 + 50 = 94 frames, about 1.57 s, a little past the tween's end.
    engine.RunFrames(50);
    EXPECT_FLOAT_EQ(Width(door), 0.0f);
    EXPECT_FLOAT_EQ(door.controller->transform()->localScale().y, 1.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Width(door), 0.0f);

    // Touching an open key again only repeats itself.
    door.keys[0]->UseKey();
    EXPECT_TRUE(door.keys[0]->IsOpen());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Key1", 0), 1);
}

TEST_F(DoorAndKeyTest, OpenedKeysStayOpenAcrossARestartAndTheDoorOpensAgainAsTheHubLoads) {
    const std::string prefs = (TempDir() / "prefs.db").string();
    // The second launch gets the same path, so what it knows of the keys comes from the stored
    // file.
    Relaunch(prefs);
    {
        Door door = MakeDoor(std::vector<int>{7, 12}, 2);
        engine.Step();
        door.keys[0]->UseKey();
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Key7", 0), 1) << "stored under \"Key\" and the id";
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("Key12"));
        door.keys[1]->UseKey();
        engine.RunFrames(100);
        EXPECT_FLOAT_EQ(Width(door), 0.0f);
        eng::Destroy(door.controller->gameObject());
        for (auto& key : door.keys) eng::Destroy(key->gameObject());
        engine.Step();
    }

    Relaunch(prefs);
    Door door = MakeDoor(std::vector<int>{7, 12}, 2);
    // No step has run since the door was made, so the keys must have read their state while
    // waking.
    for (auto& key : door.keys) {
        EXPECT_TRUE(key->IsOpen()) << key->id << " is open from the start";
        EXPECT_FALSE(key->ActiveSprite->activeSelf());
        EXPECT_TRUE(key->DeactiveSprite->activeSelf());
    }
    EXPECT_FLOAT_EQ(Width(door), 1.0f) << "the scene's width, until the door's first frame";
    engine.Step();
    EXPECT_EQ(Lights(door), "00");
    // One frame is 1/60 s out of 1.5 s, about a ninetieth of the tween, so the width has hardly
    // left 1.
    EXPECT_LT(Width(door), 1.0f);
    EXPECT_GT(Width(door), 0.9f) << "narrowed by the same tween, not snapped shut";
    engine.RunFrames(90);
    EXPECT_FLOAT_EQ(Width(door), 0.0f);
}

TEST_F(DoorAndKeyTest, DoorsWithoutKeysAndKeysWithoutADoor) {
    // No list at all: never opens, lights nothing.
    Door noList = MakeDoor(std::nullopt, 2);
    // An empty list counts as all open.
    Door emptyList = MakeDoor(std::vector<int>{}, 1);
    engine.Step();
    EXPECT_FALSE(noList.controller->TryOpenDoor());
    EXPECT_EQ(Lights(noList), "00");
    EXPECT_TRUE(emptyList.controller->TryOpenDoor());
    engine.RunFrames(100);
    EXPECT_FLOAT_EQ(Width(noList), 1.0f);
    EXPECT_FLOAT_EQ(Width(emptyList), 0.0f);

    // A key no door lists is stored as open and opens nothing.
    Key* loose = MakeKey(3);
    loose->UseKey();
    EXPECT_TRUE(loose->IsOpen());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Key3", 0), 1);
}

TEST_F(DoorAndKeyTest, AKeyOrLightGoneFromTheSceneIsReportedAndTheDoorStaysShut) {
    Door door = MakeDoor(std::vector<int>{1, 2}, 2);
    engine.Step();
    // Opened first, so that the missing key is the only one not open and the refusal can come from
    // it alone.
    door.keys[0]->UseKey();
    eng::Destroy(door.keys[1]->gameObject());
    eng::Destroy(door.lights[1].Get());
    // Destruction takes effect in this step; after it the door's lists still have their entries,
    // but one in each is empty.
    engine.Step();
    log.Clear();
    EXPECT_FALSE(door.controller->TryOpenDoor()) << "a missing key cannot be shown open";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "异常："));
    EXPECT_TRUE(door.lights[0]->activeSelf()) << "the other lights are still refreshed";
    engine.RunFrames(100);
    EXPECT_FLOAT_EQ(Width(door), 1.0f);
}

// The hook's trigger passing over a key opens it, as it does in the sea.
TEST_F(DoorAndKeyTest, TheHookTouchingAKeyOpensIt) {
    Door door = MakeDoor(std::vector<int>{5}, 1);
    door.keys[0]->transform()->SetPosition({0, -12, 0});
    engine.SuspendWakes();
    eng::GameObject* hook = eng::GameObject::Create("Hook");
    // The circles, 0.2 and 0.4 in radius, touch when their centres are 0.6 apart. From x = -3 at 6
    // units a second that takes 2.4 / 6 = 0.4 s, or 24 frames, and 60 frames carry the hook right
    // past the key.
    hook->transform()->SetPosition({-3, -12, 0});
    auto* body = hook->AddComponent<eng::Rigidbody2D>();
    // Without gravity the hook keeps to the key's height of -12 and meets it by its own speed.
    body->SetGravityScale(0);
    auto* trigger = hook->AddComponent<eng::CircleCollider2D>();
    trigger->SetRadius(0.2f);
    trigger->SetIsTrigger(true);
    hook->AddComponent<HookAttacking>();
    engine.ResumeWakes();
    engine.RunFrames(2);
    EXPECT_FALSE(door.keys[0]->IsOpen());

    body->SetVelocity({6, 0});
    engine.RunFrames(60);
    EXPECT_TRUE(door.keys[0]->IsOpen());
    EXPECT_EQ(Lights(door), "0");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Key5", 0), 1);
}

}  // namespace
