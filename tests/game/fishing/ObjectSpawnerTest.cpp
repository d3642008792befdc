/*
 * Runs spawners through counted frames and compares their fish, child objects and timer with
 * worked values. MakeSpawner sets up a spawner with an optional trigger box and up to two
 * registered templates, and the tests then step the engine. The timer counts down from the
 * interval, a spawn sets it back, and at the cap it stands still. Draws are seeded, or pinned to
 * one end of their range where an exact position is wanted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/fishing/ObjectSpawner.h"
#include "support/GameTest.h"

namespace {

class ObjectSpawnerTest : public GameTest {
protected:
    void SetUp() override {
        // A fixed seed makes the draws the same in each run, so the counts tested below do not
        // vary.
        eng::Random::InitState(7);
        for (const char* name : {"SpawnTestA", "SpawnTestB"})
            eng::Resources::RegisterTemplate(name, [](eng::GameObject* root) { root->transform()->SetEulerZ(30); });
    }
    ObjectSpawner* MakeSpawner(int maximum, float interval, bool withBox = true, int templates = 2) {
        eng::GameObject* go = eng::GameObject::Create("Spawner");
        go->transform()->SetPosition({10, -5, 0});
        if (withBox) {
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            // With the spawner at (10, -5) the box is centred on (11, -5) and reaches 2 to each
            // side and 1 up and down, so it covers x 9 to 13 and y -6 to -4.
            box->SetSize({4, 2});
            box->SetOffset({1, 0});
            box->SetIsTrigger(true);
        }
        auto* spawner = go->AddComponent<ObjectSpawner>();
        spawner->maximumInstance = maximum;
        spawner->spawnInterval = interval;
        const char* names[] = {"SpawnTestA", "SpawnTestB"};
        for (int i = 0; i < templates; ++i) spawner->objectsToSpawn.push_back(eng::Resources::LoadTemplate(names[i]));
        return spawner;
    }

    // Quarter-second frames keep every timer value exact.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.25f);
    }

    eng::Engine engine;
};

// A spawn that reaches the cap leaves the timer at the full interval, where it waits; a
// destroyed fish frees its place in the next frame and the next one comes an interval later.
TEST_F(ObjectSpawnerTest, AtTheCapTheTimerHoldsAndACaughtFishIsReplacedOneIntervalLater) {
    // The timer reads 0.25 after the first frame, runs out in the second and goes back to 0.5 with
    // a spawn. Two more frames do the same for the second fish, which meets the cap of 2.
    ObjectSpawner* spawner = MakeSpawner(2, 0.5f);
    Frames(1);
    EXPECT_EQ(spawner->currentInstance(), 0);
    EXPECT_FLOAT_EQ(spawner->timer(), 0.25f);
    Frames(1);
    EXPECT_EQ(spawner->currentInstance(), 1);
    Frames(2);
    EXPECT_EQ(spawner->currentInstance(), 2);
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_EQ(spawner->currentInstance(), 2);
        EXPECT_FLOAT_EQ(spawner->timer(), 0.5f);
    }
    EXPECT_EQ(spawner->transform()->childCount(), 2);

    eng::Destroy(spawner->currentObjects()[0].Get());
    Frames(1);  // the fish goes at the end of this frame
    EXPECT_EQ(spawner->currentInstance(), 2);
    // This frame drops the dead fish from the list, but the timer still reads 0.5 after it. Two
    // more frames of 0.25 use it up, so the replacement comes in the second of them.
    Frames(1);
    EXPECT_EQ(spawner->currentInstance(), 1);
    EXPECT_FLOAT_EQ(spawner->timer(), 0.5f);
    Frames(1);
    EXPECT_EQ(spawner->currentInstance(), 1);
    Frames(1);
    EXPECT_EQ(spawner->currentInstance(), 2);
    EXPECT_EQ(spawner->transform()->childCount(), 2);
}

TEST_F(ObjectSpawnerTest, NeverHoldsMoreThanItsMaximumWhileFishComeAndGo) {
    // An interval of 0 wants a fish every frame: the cap alone holds it back.
    for (const float interval : {0.25f, 0.0f}) {
        SCOPED_TRACE(interval);
        ObjectSpawner* spawner = MakeSpawner(3, interval);
        int spawnedEver = 0;
        std::vector<eng::Ref<eng::GameObject>> seen;
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            ASSERT_LE(spawner->currentInstance(), 3) << frame;
            ASSERT_LE(spawner->transform()->childCount(), 3) << frame;
            ASSERT_EQ(spawner->currentInstance(), static_cast<int>(spawner->currentObjects().size()));
            // Fish already seen are skipped, so the counter rises once per fish however many
            // frames it lives.
            for (const auto& o : spawner->currentObjects())
                if (std::find(seen.begin(), seen.end(), o) == seen.end()) {
                    seen.push_back(o);
                    ++spawnedEver;
                }
            // A catch falls on frames 3, 10 and so on up to 199, which makes 29. The last is too
            // late to be refilled, so 3 first fish and 28 refills make 31, just above the bound of
            // 30.
            if (frame % 7 == 3 && !spawner->currentObjects().empty()) {
                const auto& objects = spawner->currentObjects();
                eng::Destroy(objects[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(objects.size())))].Get());
            }
        }
        EXPECT_GT(spawnedEver, 30);  // places freed by catches are filled again
        eng::Destroy(spawner->gameObject());
        engine.Step();
    }
}

TEST_F(ObjectSpawnerTest, SpawnsChildrenUnturnedAtRandomPointsOfTheBoxFromEveryTemplate) {
    struct Case {
        float draw;  // what every float draw returns: the low or the high end of the range
        eng::Vec3 expected;
    };
    const Case cases[] = {{0, {9, -6, 0}}, {1, {13, -4, 0}}};
    for (const Case& c : cases) {
        // Both coordinates take the same end of their range, so the fish lands exactly on a corner
        // of the box.
        eng::Random::SetFloatOverride([&c](float lo, float hi) { return c.draw == 0 ? lo : hi; });
        ObjectSpawner* spawner = MakeSpawner(1, 0.25f);
        // The spawner stands at depth 3 while the expected fish are at depth 0, so the depth is
        // not taken from the spawner.
        spawner->transform()->SetPosition({10, -5, 3});
        Frames(1);
        ASSERT_EQ(spawner->currentInstance(), 1);
        eng::Transform* fish = spawner->currentObjects()[0]->transform();
        EXPECT_EQ(fish->parent(), spawner->transform());
        EXPECT_EQ(fish->position(), c.expected);
        EXPECT_FLOAT_EQ(fish->eulerZ(), 0);  // the template's own turn is not kept
        eng::Destroy(spawner->gameObject());
        Frames(1);
    }
    eng::Random::SetFloatOverride(nullptr);

    // The cap of 1000 is out of reach: one fish per frame gives 400, about 200 from each template,
    // and the bound of 150 leaves room for an uneven draw.
    ObjectSpawner* spawner = MakeSpawner(1000, 0.25f);
    Frames(400);
    int a = 0, b = 0;
    for (const auto& o : spawner->currentObjects()) {
        a += o->name() == "SpawnTestA(Clone)";
        b += o->name() == "SpawnTestB(Clone)";
    }
    EXPECT_EQ(a + b, 400);
    EXPECT_GT(a, 150);
    EXPECT_GT(b, 150);
}

TEST_F(ObjectSpawnerTest, SpawnsNothingWithoutAPlaceATemplateOrABox) {
    struct Case {
        const char* what;
        int maximum;
        bool box;
        int templates;
        bool templateGone;
        const char* logged;  // once, however many frames pass
    };
    const Case cases[] = {
        {"maximum 0", 0, true, 2, false, nullptr},
        {"no templates", 5, true, 0, false, nullptr},
        {"no box", 5, false, 2, false, "has no BoxCollider2D"},
        {"template gone", 5, true, 1, true, nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the messages of the one before out of its counts.
        eng::LogCapture log;
        ObjectSpawner* spawner = MakeSpawner(c.maximum, 0.25f, c.box, c.templates);
        if (c.templateGone) spawner->objectsToSpawn[0] = nullptr;
        // Twenty intervals pass, so a message written at each attempt would be counted many times
        // and not once.
        Frames(20);
        EXPECT_EQ(spawner->currentInstance(), 0) << c.what;
        EXPECT_EQ(spawner->transform()->childCount(), 0) << c.what;
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1) << c.what;
        } else if (c.templateGone) {
            EXPECT_EQ(log.Count("missing"), 1) << c.what;
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.what;
        }
        eng::Destroy(spawner->gameObject());
    }
}

}  // namespace
