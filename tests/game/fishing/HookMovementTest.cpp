/*
 * Runs real hooks from the first template through the physics and checks steering, speed easing,
 * the depth limits, homing and input handler lifetime. Keys set the turn and the target speed; the
 * physics step turns these into velocity, sinking along minus the hook's up axis, or flying along
 * plus up once RetractHook has given it a point to go to. EnableControls switches back to sinking.
 * Checks on velocity or position therefore wait for PhysicsStep, while easing is counted in
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/fishing/HookMovement.h"
#include "game/fishing/HookTestFixture.h"
#include "game/core/InputManager.h"

namespace {

class HookMovementTest : public HookTest {
protected:
    // A hook from the first template, past its first frame unless asked otherwise.
    HookMovement* MakeHook(eng::Vec3 position, float rotation = 0, bool firstFrame = true) {
        // A hook made with firstFrame false has not moved or run its start-up yet, which matters
        // when its very first step is the thing under test.
        eng::GameObject* hook = eng::Instantiate(eng::Resources::LoadTemplate(HookTemplates::kHook1), position, rotation);
        if (firstFrame) engine.Step();
        return hook->GetComponent<HookMovement>();
    }

    // Frames until at least one physics step has run.
    void PhysicsStep() {
        // Frames last 1/60 s and physics steps 0.02 s, so a single frame may pass without any
        // step; the fixed time changes only when one has run.
        const float before = eng::Time::fixedTime();
        while (eng::Time::fixedTime() == before) engine.Step();
    }

    // A solid strip of sea floor, 2 wide, its top at top.
    static void Floor(float x, float top) {
        eng::GameObject* floor = eng::GameObject::Create("SeaFloor");
        // The box is 1 high and placed by its centre, so half a unit down puts its upper face at
        // top.
        floor->transform()->SetPosition({x, top - 0.5f, 0});
        floor->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
    }
};

TEST_F(HookMovementTest, TurnKeysSetTheTurnAndReleasingStopsItAtOnce) {
    struct Case {
        bool left, right;
        float angularVelocity;
    };
    // Both keys together cancel out: -150 + 150 = 0.
    const Case cases[] = {{false, false, 0}, {true, false, -150}, {false, true, 150}, {true, true, 0}};
    HookMovement* hook = MakeHook({0, -12, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "left " << c.left << " right " << c.right);
        Key("a", c.left);
        Key("d", c.right);
        PhysicsStep();
        EXPECT_FLOAT_EQ(hook->rigidBody->angularVelocity(), c.angularVelocity);
        Key("a", false);
        Key("d", false);
        PhysicsStep();
        EXPECT_FLOAT_EQ(hook->rigidBody->angularVelocity(), 0.0f);
    }
    // Turning right swings the sinking direction to the right.
    Key("d", true);
    // 30 frames are 0.5 s, and 150 degrees a second makes that 75 degrees. Staying under 90 keeps
    // the hook pointing down as well as right; a longer hold would break the check on y.
    Frames(30);
    Key("d", false);
    EXPECT_GT(hook->moveDirection.x, 0.0f);
    EXPECT_LT(hook->moveDirection.y, 0.0f);
    EXPECT_NEAR(hook->moveDirection.magnitude(), 5.5f, 1e-4f);
}

TEST_F(HookMovementTest, SpeedKeysEaseTwoPercentOfTheGapAFrame) {
    HookMovement* hook = MakeHook({0, -12, 0});
    ASSERT_FLOAT_EQ(hook->moveSpeed, 5.5f);

    // Frame by frame, with the same single-precision steps as the easing.
    float expected = 5.5f;
    // Repeats the easing step by step instead of using a closed formula, so rounding matches. The
    // first step from 5.5 towards 13.75 gives 5.5 + 8.25 * 0.02 = 5.665.
    auto ease = [&](float target, int frames) {
        for (int i = 0; i < frames; ++i) expected += (target - expected) * 0.02f;
    };

    Key("w", true);
    engine.Step();  // the easing takes its first step in the frame of the press
    ease(13.75f, 1);
    EXPECT_FLOAT_EQ(hook->moveSpeed, expected);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "目标速度：13.75"));
    Frames(59);
    ease(13.75f, 59);
    EXPECT_NEAR(hook->moveSpeed, expected, 1e-4f);

    // The other key while the first is held replaces the easing.
    Key("s", true);
    Frames(20);
    ease(1.1f, 20);
    EXPECT_NEAR(hook->moveSpeed, expected, 1e-4f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "目标速度：1.1"));

    // Releasing either asks for the base, from wherever the speed stood.
    Key("w", false);
    Frames(20);
    ease(5.5f, 20);
    EXPECT_NEAR(hook->moveSpeed, expected, 1e-4f);
    EXPECT_EQ(log.Count("目标速度：5.5"), 1);
    // The speed was already easing to the base, yet this release asks for it again, hence the
    // second log line.
    Key("s", false);
    engine.Step();
    EXPECT_EQ(log.Count("目标速度：5.5"), 2);
    // After 600 frames the remaining gap is multiplied by 0.98 to the power 600, about 0.000005,
    // so the speed is back at the base within the tolerance.
    Frames(600);
    EXPECT_NEAR(hook->moveSpeed, 5.5f, 1e-3f);
}

TEST_F(HookMovementTest, TheFloorStopsOnlyDeepHooksAndTheCeilingHoldsSinkingOnes) {
    struct Case {
        const char* what;
        float y;
        bool floorBelow;
        bool rests;
    };
    // The row at exactly -15 pins down the boundary: that depth already counts as deep.
    const Case cases[] = {
        {"shallow, floor ahead", -14.0f, true, false},
        {"deep, floor ahead", -16.0f, true, true},
        {"at the depth, floor ahead", -15.0f, true, true},
        {"deep, nothing ahead", -16.0f, false, false},
    };
    // Side by side, each over its own stretch of floor.
    std::vector<HookMovement*> hooks;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float x = 10.0f * static_cast<float>(i);
        // Puts the floor 0.8 below the hook's origin, near enough to be noticed before the hook
        // has moved.
        if (cases[i].floorBelow) Floor(x, cases[i].y - 0.8f);
        hooks.push_back(MakeHook({x, cases[i].y, 0}));
    }
    PhysicsStep();
    PhysicsStep();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        if (c.rests) {
            EXPECT_EQ(hooks[i]->rigidBody->velocity(), eng::Vec2::zero());
            EXPECT_NEAR(hooks[i]->transform()->position().y, c.y, 1e-4f);
        } else {
            EXPECT_NEAR(hooks[i]->rigidBody->velocity().y, -5.5f, 1e-4f);
            // One step of sinking covers 5.5 * 0.02 = 0.11, so a hook that is not held must be
            // more than 0.1 below its start.
            EXPECT_LT(hooks[i]->transform()->position().y, c.y - 0.1f);
        }
    }
}

TEST_F(HookMovementTest, AHookAboveTheCeilingIsPutOnItWhileSinkingButNotWhileHoming) {
    HookMovement* sinking = MakeHook({-3, -5, 0}, 0, /*firstFrame=*/false);
    PhysicsStep();
    // Put on -9 before the step, then one step of sinking.
    EXPECT_NEAR(sinking->transform()->position().y, -9.0f - 5.5f * 0.02f, 1e-3f);
    EXPECT_FLOAT_EQ(sinking->transform()->position().x, -3.0f);

    // Turned upwards it keeps being put back.
    sinking->rigidBody->MoveRotation(180);
    PhysicsStep();
    // Upside down, sinking moves the hook up by 0.11 a step. Being put back to -9 before each
    // move, it can reach -8.89 at most instead of climbing on.
    for (int i = 0; i < 5; ++i) {
        PhysicsStep();
        EXPECT_LE(sinking->transform()->position().y, -9.0f + 5.5f * 0.02f + 1e-3f);
    }

    eng::GameObject* home = eng::GameObject::Create("Home");
    home->transform()->SetPosition({3, 0, 0});
    HookMovement* homing = MakeHook({3, -10, 0});
    homing->retractionSpeed = 8;
    homing->RetractHook(home->transform());
    // At 8 units a second this is about 4 units, from -10 to roughly -6: past the ceiling at -9
    // but still short of the point at 0.
    Seconds(0.5f);
    EXPECT_GT(homing->transform()->position().y, -9.0f);
}

TEST_F(HookMovementTest, HomingFliesStraightAtThePointNoseFirstFromAnyHeading) {
    eng::GameObject* home = eng::GameObject::Create("Home");
    home->transform()->SetPosition({2, -10, 0});
    struct Case {
        float heading;
        eng::Vec2 from;
        bool turning;  // a turn key still held when the hook is called home
    };
    const Case cases[] = {
        {0, {2, -20}, false}, {90, {-6, -14}, false}, {180, {9, -10}, false}, {250, {4, -30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        HookMovement* hook = MakeHook({c.from.x, c.from.y, 0}, c.heading);
        hook->retractionSpeed = 8;
        // The held key leaves the hook spinning when homing begins, and homing has to override
        // that for the nose to point exactly at home.
        Key("d", c.turning);
        PhysicsStep();
        hook->RetractHook(home->transform());
        PhysicsStep();
        PhysicsStep();
        const eng::Vec2 at = hook->transform()->position().xy();
        // Measured after the move, which is fine because a straight flight keeps the same
        // direction from any point on the way. For the first case it is (0, 1), so the velocity is
        // (0, 8).
        const eng::Vec2 towards = (eng::Vec2{2, -10} - at).normalized();
        EXPECT_NEAR(hook->rigidBody->velocity().x, towards.x * 8, 1e-3f);
        EXPECT_NEAR(hook->rigidBody->velocity().y, towards.y * 8, 1e-3f);
        const eng::Vec2 up = hook->transform()->up();
        EXPECT_NEAR(up.x, towards.x, 1e-3f);
        EXPECT_NEAR(up.y, towards.y, 1e-3f);
        Key("d", false);

        // Given its controls back, it sinks along its nose again.
        hook->EnableControls();
        PhysicsStep();
        // Sinking goes against the up axis that homing flew along, so the first case turns from
        // (0, 8) to (0, -5.5) without the hook rotating.
        const eng::Vec2 sink = -hook->transform()->up() * hook->moveSpeed;
        EXPECT_NEAR(hook->rigidBody->velocity().x, sink.x, 1e-3f);
        EXPECT_NEAR(hook->rigidBody->velocity().y, sink.y, 1e-3f);
        eng::Destroy(hook->gameObject());
    }
}

TEST_F(HookMovementTest, TheSpeedHandlersLiveFromTheFirstFrameToTheHooksEnd) {
    auto player = InputManager::InputControls().Player();
    // Counts are compared with what was there before the hook, so handlers registered elsewhere do
    // not matter.
    const size_t upStarted = player.SpeedUp()->started.count();
    const size_t downCanceled = player.SpeedDown()->canceled.count();

    HookMovement* hook = MakeHook({0, -12, 0});
    EXPECT_EQ(player.SpeedUp()->started.count(), upStarted + 1);
    EXPECT_EQ(player.SpeedDown()->canceled.count(), downCanceled + 1);
    Frames(2);  // later frames add nothing
    EXPECT_EQ(player.SpeedUp()->started.count(), upStarted + 1);

    // Destruction takes effect during the next step, so the counts are read after it; a handler
    // left behind would still answer the key press below.
    eng::Destroy(hook->gameObject());
    engine.Step();
    EXPECT_EQ(player.SpeedUp()->started.count(), upStarted);
    EXPECT_EQ(player.SpeedDown()->canceled.count(), downCanceled);
    log.Clear();
    Tap("w");
    engine.Step();
    EXPECT_FALSE(log.Contains("目标速度"));
}

}  // namespace
