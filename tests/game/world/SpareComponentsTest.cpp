/*
 * Exercises a keyboard-driven platformer walker, a set of button actions and an event trigger,
 * each in a small scene built by hand. The walker's fixture fixes the frame at 0.02 s so that
 * speeds can be worked out step by step: keys are set on the shared keyboard, a step runs, and the
 * body's velocity is read back. The other tests make their own engine and call the components
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/ButtonFunctions.h"
#include "game/world/Trigger.h"
#include "game/world/TwoD_PlatformerMovement.h"
#include "support/GameTest.h"

namespace {

constexpr int kGroundLayer = 8;

// A 1 x 1 walker standing on a ground box 2 wide (x -1 to 1, top at y 0), stepped one physics
// step per frame. The body is kinematic so the velocity read back is the walker's own.
class PlatformerTest : public GameTest {
protected:
    void SetUp() override {
        engine.SetFrameStep(0.02f);
        // The walker's ground check and layer have to be set before it wakes.
        engine.SuspendWakes();
        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});

        eng::GameObject* body = eng::GameObject::Create("Walker");
        body->transform()->SetPosition({0, 0.5f, 0});
        body->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
        auto* rigidbody = body->AddComponent<eng::Rigidbody2D>();
        rigidbody->SetBodyType(eng::RigidbodyType2D::Kinematic);
        walker = body->AddComponent<TwoD_PlatformerMovement>();
        // Half the walker's height below its centre, at its feet. The 0.8 wide box leaves the
        // ground once the centre passes x 1 + 0.4 = 1.4.
        walker->groundCheckPosition = {0, -0.5f};
        walker->groundCheckSize = {0.8f, 0.1f};
        // A mask with one bit per layer: 1 << 8 = 256 selects the ground alone, so the walker's
        // own collider does not count.
        walker->groundLayer = 1 << kGroundLayer;
        engine.ResumeWakes();
    }
    void TearDown() override {
        // The keyboard outlives the walker, so a key still held would reach the next test.
        eng::Keyboard::current()->ReleaseAll();
        GameTest::TearDown();
    }

    static void Hold(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    eng::Vec2 Velocity() const { return walker->entityRigidbody->velocity(); }

    eng::Engine engine;
    TwoD_PlatformerMovement* walker = nullptr;
};

TEST_F(PlatformerTest, OnTheGroundTheBodyIsPressedDownAtTheGroundingSpeed) {
    EXPECT_TRUE(walker->entityRigidbody->freezeRotation());
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        ASSERT_TRUE(walker->isGrounded());
        // A fixed speed and not a sum: gravity of 50 x 0.02 = 1 a step would otherwise show as a
        // growing fall.
        EXPECT_FLOAT_EQ(Velocity().y, -1.5f) << "step " << i;
    }
}

TEST_F(PlatformerTest, TheKeysSetTheTargetAndBothTogetherDecelerate) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        float input;
        float vxAfter;  // from 5, one step: at most |target - 5| x 7 x 0.02 towards the target
    };
    // The targets are -10, 10 and 0, so from 5 the results are 2.9, 5.7 and 4.3.
    const std::vector<Case> cases = {
        {"A alone", {"a"}, -1, 5 - 15 * 0.14f},
        {"D alone", {"d"}, 1, 5 + 5 * 0.14f},
        {"A and D", {"a", "d"}, 0, 5 - 5 * 0.14f},
        {"nothing", {}, 0, 5 - 5 * 0.14f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : c.keys) Hold(key, true);
        engine.Step();  // the keys are read from the next frame
        // Set after the warm-up step, so speed gained there does not enter the result.
        walker->setVelocity(5, 0);
        engine.Step();
        EXPECT_EQ(walker->getMoveInputDirection(), c.input);
        EXPECT_NEAR(Velocity().x, c.vxAfter, 1e-4f);
        for (const char* key : c.keys) Hold(key, false);
        walker->setVelocity(0, 0);
        // Back to the middle, or the drift of several cases could carry the walker off the ground.
        walker->transform()->SetPosition({0, 0.5f, 0});
        engine.Step();
    }

    walker->setVelocity(50, -50);
    // With both rates at zero nothing pulls the speed towards a target, which leaves the cap as
    // the only change.
    walker->speed = 0;
    walker->decelerationSpeed = 0;
    engine.Step();
    EXPECT_FLOAT_EQ(Velocity().x, 20) << "capped";
}

TEST_F(PlatformerTest, AJumpJustAfterWalkingOffTheEdgeStillHappensOnce) {
    Hold("d", true);
    engine.Step();
    // The bound turns a walker that never leaves the ground into a failed assertion instead of an
    // endless loop.
    int steps = 0;
    while (walker->isGrounded() && steps++ < 200) engine.Step();
    ASSERT_FALSE(walker->isGrounded()) << "walked off the edge";
    Hold("d", false);
    for (int i = 0; i < 4; ++i) engine.Step();  // 0.1 s in the air

    Hold("space", true);
    engine.Step();
    EXPECT_FLOAT_EQ(Velocity().y, 15 - 50 * 0.02f) << "the jump, then one step of gravity";
    EXPECT_TRUE(walker->hasJumped);
    Hold("space", false);
    engine.Step();
    Hold("w", true);
    engine.Step();
    // Three steps of gravity since the jump give 15 - 3 = 12; a second jump would read 14 again.
    EXPECT_FLOAT_EQ(Velocity().y, 15 - 3 * 50 * 0.02f) << "no second jump in the air";
}

TEST_F(PlatformerTest, NoJumpOnceTheGraceTimeIsOver) {
    Hold("d", true);
    engine.Step();
    int steps = 0;
    while (walker->isGrounded() && steps++ < 200) engine.Step();
    Hold("d", false);
    for (int i = 0; i < 12; ++i) engine.Step();  // 0.24 s in the air
    // Taken before the press, so the next step may differ from it by gravity's 1 and nothing else.
    const float vy = Velocity().y;
    Hold("space", true);
    engine.Step();
    EXPECT_FLOAT_EQ(Velocity().y, vy - 50 * 0.02f);
    EXPECT_FALSE(walker->hasJumped);
}

TEST(SpareComponentsTest, ButtonFunctionsLoadWriteAndQuit) {
    eng::Engine engine;
    eng::LogCapture log;
    bool built = false;
    eng::SceneManager::AddToBuild("Start", [] {});
    eng::SceneManager::AddToBuild("Other", [&built] { built = true; });
    eng::SceneManager::LoadScene(0);
    // Carries out the requested load now, so the buttons are created in the Start scene.
    engine.LoadPendingScene();
    auto* buttons = eng::GameObject::Create("Buttons")->AddComponent<ButtonFunctions>();

    buttons->PrintMessage();
    EXPECT_TRUE(log.Contains("Button Pressed!"));

    buttons->TransitionToScene("Other");
    engine.Step();
    EXPECT_TRUE(built);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Other");

    EXPECT_FALSE(engine.quitRequested());
    // A new object, because the first one belonged to the scene that was just left.
    eng::GameObject::Create("Buttons")->AddComponent<ButtonFunctions>()->QuitGame();
    EXPECT_TRUE(log.Contains("Quitting Game..."));
    EXPECT_TRUE(engine.quitRequested());
}

TEST(SpareComponentsTest, ATriggerFiresItsEventEachTimeItIsRun) {
    eng::Engine engine;
    auto* trigger = eng::GameObject::Create("Trigger")->AddComponent<Trigger>();
    auto* target = eng::GameObject::Create("Target")->AddComponent<ButtonFunctions>();
    int calls = 0;
    trigger->triggerEvent.AddPersistentListener(target, [&calls](ButtonFunctions&) { ++calls; });
    trigger->triggerEvent.AddListener([&calls] { calls += 10; });
    trigger->runEvent();
    trigger->runEvent();
    // Each run adds 1 from the bound listener and 10 from the plain one, so 22 proves both ran
    // twice.
    EXPECT_EQ(calls, 22);
}

}  // namespace
