// The animator: playing states (continue or restart), posing sprites and transforms, speed,
// and swapping its controller at run time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// The clip lasts sprites / fps seconds and has no target, so it poses the sprite renderer on the
// animator's own object.
std::shared_ptr<AnimationClip> FrameClip(const std::string& name, std::vector<std::string> sprites, float fps) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->sprites = std::move(sprites);
    clip->frameRate = fps;
    return clip;
}

// "Idle": 2 frames at 4 fps (0.5 s), looping. "Walk": 4 frames at 4 fps (1 s), looping.
// "Wave": 2 frames at 4 fps, held at its end.
std::shared_ptr<AnimatorController> Skin(const std::string& skin) {
    // Each skin uses the same state names and timings and differs only in its sprite prefix, so a
    // sprite name tells both which controller is playing and which frame. Idle is added first and
    // so becomes the default state.
    auto c = std::make_shared<AnimatorController>(skin);
    c->AddClip(FrameClip("Idle", {skin + "_idle_0", skin + "_idle_1"}, 4));
    c->AddClip(FrameClip("Walk", {skin + "_walk_0", skin + "_walk_1", skin + "_walk_2", skin + "_walk_3"}, 4));
    c->AddClip(FrameClip("Wave", {skin + "_wave_0", skin + "_wave_1"}, 4));
    c->AddState("Idle", "Idle");
    c->AddState("Walk", "Walk");
    c->AddState("Wave", "Wave", false);
    return c;
}

// Gives each test a fresh engine with one object that has a sprite renderer and an animator but no
// controller yet; a test sets its own.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Player");
        sprite = go->AddComponent<SpriteRenderer>();
        animator = go->AddComponent<Animator>();
    }
    // A step is 1/60 s, so 15 frames are 0.25 s, one drawing at 4 fps.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }

    // A member, so it is constructed before SetUp creates objects in it. The two pointers below
    // only refer to components of the Player object and do not own them.
    Engine engine;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, WithoutControllerNothingPlaysAndQueriesSaySo) {
    sprite->sprite = "player";
    LogCapture log;
    animator->Play("Idle");
    animator->Play("Idle", 0, 0.0f);
    Frames(3);
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_FALSE(animator->HasState("Idle"));
    EXPECT_EQ(animator->currentNormalizedTime(), 0.0f);
    EXPECT_EQ(sprite->sprite, "player");
    // One line for each Play call, whichever form is used; the three frames stepped afterwards add
    // none.
    EXPECT_EQ(log.Count("has no controller"), 2);
}

TEST_F(AnimatorTest, EntersTheDefaultStateAndLoopsItsFrames) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Setting the controller already poses the sprite, before any frame is stepped. Later the
    // drawing is the whole part of time * 4, wrapped at 2: 0.25 s gives 1, and 0.5 s gives 2,
    // which wraps to 0.
    EXPECT_EQ(sprite->sprite, "fisher_idle_0");
    Frames(15);  // 0.25 s: the second frame
    EXPECT_EQ(sprite->sprite, "fisher_idle_1");
    Frames(15);  // 0.5 s: the clip starts over
    EXPECT_EQ(sprite->sprite, "fisher_idle_0");
    EXPECT_NEAR(animator->currentNormalizedTime(), 1.0f, 1e-3f) << "counts loops rather than wrapping";
}

// Play with a name alone leaves a state that is already playing untouched; passing a start time
// always jumps there.
TEST_F(AnimatorTest, PlayGoesOnWhileTheStartTimeFormRestarts) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    animator->Play("Walk");
    EXPECT_EQ(sprite->sprite, "fisher_walk_0") << "the first pose shows at once";
    Frames(33);  // 0.55 s
    animator->Play("Walk");  // a repeated request, as a state machine sends every frame
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.55f, 1e-3f);
    EXPECT_EQ(sprite->sprite, "fisher_walk_2");

    animator->Play("Walk", 0, 0.0f);
    EXPECT_EQ(animator->currentNormalizedTime(), 0.0f);
    EXPECT_EQ(sprite->sprite, "fisher_walk_0");

    // Layer -1 is accepted and plays on the single layer. The start time is a fraction of the
    // clip: 0.5 of 4 drawings is drawing 2, shown without a step.
    animator->Play("Walk", -1, 0.5f);
    EXPECT_EQ(sprite->sprite, "fisher_walk_2");

    // Moves Walk on to 0.6, so the 0 checked below can only come from Idle starting afresh.
    Frames(6);
    animator->Play("Idle");  // another state starts from its beginning
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->currentNormalizedTime(), 0.0f);
    EXPECT_EQ(sprite->sprite, "fisher_idle_0");
}

TEST_F(AnimatorTest, RefusedPlaysLeaveTheAnimatorAsItWas) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    animator->Play("Walk");
    Frames(10);
    const float before = animator->currentNormalizedTime();
    LogCapture log;
    animator->Play("Swim");
    animator->Play("Swim", 0, 0.0f);
    // Idle exists, so only the layer is wrong here: there is one layer, number 0.
    animator->Play("Idle", 1, 0.0f);
    EXPECT_EQ(log.Count("state \"Swim\" not found in fisher (AnimatorController)"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no layer 1"));
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // Exact equality holds because no frame is stepped after the time was read.
    EXPECT_EQ(animator->currentNormalizedTime(), before);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezesThePose) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    animator->Play("Walk");
    animator->speed = 2.0f;
    // 15 frames are 0.25 s, doubled to 0.5 s of the 1 s walk.
    Frames(15);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(sprite->sprite, "fisher_walk_2");
    animator->speed = 0.0f;
    Frames(30);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(sprite->sprite, "fisher_walk_2");
    // NaN added to the time once would stay in it for good, so such a speed must not advance the
    // clock at all.
    animator->speed = std::numeric_limits<float>::quiet_NaN();
    Frames(2);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f) << "a bad speed does not poison the clock";
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrame) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    animator->Play("Wave");
    Frames(120);
    EXPECT_EQ(sprite->sprite, "fisher_wave_1");
    // Wave lasts 0.5 s and 120 frames are 2 s, so the time nears 4: it keeps counting past the end
    // while the pose stays on the last drawing.
    EXPECT_GT(animator->currentNormalizedTime(), 3.9f);
}

// The clip lasts 1 s, so 30 frames land at its middle: drawing 0.5 * 2 = 1, height 0.25, rotation
// 45 and x scale 1.5.
TEST_F(AnimatorTest, ClipsPoseANamedChildWithFramesAndTransformKeys) {
    GameObject* body = GameObject::Create("Body", animator->transform());
    auto* bodySprite = body->AddComponent<SpriteRenderer>();
    auto clip = FrameClip("Bob", {"bob_0", "bob_1"}, 2);
    clip->target = "Body";
    clip->positionY = AnimationCurve::Linear(0, 0, 1, 0.5f);
    clip->rotation = AnimationCurve::Linear(0, 0, 1, 90);
    clip->scaleX = AnimationCurve::Linear(0, 1, 1, 2);
    auto c = std::make_shared<AnimatorController>("Bobber");
    c->AddClip(clip);
    c->AddState("Bob", "Bob", false);
    animator->SetRuntimeAnimatorController(c);
    // Moves the body off the origin in x, which no curve drives, to show that posing y writes back
    // the other axes as they were.
    body->transform()->SetLocalPosition({3, 0, 0});

    Frames(30);  // 0.5 s into the default state
    EXPECT_EQ(bodySprite->sprite, "bob_1");
    EXPECT_EQ(sprite->sprite, "") << "the animator's own sprite is not the clip's target";
    const Vec3 p = body->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 3.0f) << "a channel without a curve is left alone";
    EXPECT_NEAR(p.y, 0.25f, 1e-3f);
    EXPECT_NEAR(body->transform()->localRotation(), 45.0f, 0.1f);
    EXPECT_NEAR(body->transform()->localScale().x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().y, 1.0f);
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnceAndSkipped) {
    auto clip = FrameClip("Bob", {"bob_0"}, 2);
    clip->target = "Arm";
    auto c = std::make_shared<AnimatorController>("Bobber");
    c->AddClip(clip);
    c->AddState("Bob", "Bob");
    // Opened before the controller is set, because setting it enters the default state and poses
    // at once.
    LogCapture log;
    animator->SetRuntimeAnimatorController(c);
    Frames(10);
    // The target is missing on every one of the ten frames, yet the log gets a single line.
    EXPECT_EQ(log.Count("no child \"Arm\" under \"Player\""), 1);
}

// The swap matches states by name and carries the normalized time over, so a change of skin in
// mid-walk does not restart the cycle.
TEST_F(AnimatorTest, SwappingTheControllerKeepsTheStateByName) {
    auto fisher = Skin("fisher");
    animator->SetRuntimeAnimatorController(fisher);
    animator->Play("Walk");
    Frames(30);  // half-way through the walk cycle
    animator->SetRuntimeAnimatorController(Skin("pirate"));
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(sprite->sprite, "pirate_walk_2") << "the new drawings show at once";

    const auto pirate = animator->runtimeAnimatorController();
    animator->SetRuntimeAnimatorController(pirate);  // the same one again: nothing changes
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f);

    // Removing the controller clears the state but leaves the last drawing in the renderer.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->currentStateName(), "");
    Frames(5);
    EXPECT_EQ(sprite->sprite, "pirate_walk_2") << "without a controller nothing plays";

    // A controller without the state starts in its own default state.
    auto other = std::make_shared<AnimatorController>("Other");
    // This controller has no Walk, so there is nothing to carry over from the fisher's.
    other->AddClip(FrameClip("Sit", {"sit_0"}, 1));
    other->AddState("Sit", "Sit");
    animator->SetRuntimeAnimatorController(fisher);
    animator->Play("Walk");
    animator->SetRuntimeAnimatorController(other);
    EXPECT_EQ(animator->currentStateName(), "Sit");
    EXPECT_EQ(sprite->sprite, "sit_0");
}

TEST_F(AnimatorTest, ACopiedObjectPlaysOnItsOwn) {
    animator->SetRuntimeAnimatorController(Skin("fisher"));
    animator->Play("Walk");
    Frames(30);
    // The copy shares the controller, which is only data, but has its own state and clock.
    GameObject* copy = Instantiate(animator->gameObject());
    auto* copyAnimator = copy->GetComponent<Animator>();
    auto* copySprite = copy->GetComponent<SpriteRenderer>();
    copyAnimator->Play("Idle");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(copyAnimator->runtimeAnimatorController(), animator->runtimeAnimatorController());
    EXPECT_EQ(copySprite->sprite, "fisher_idle_0");
    // The original is at 31 / 60 = 0.52 s, still within drawing 2, untouched by the copy's change
    // to Idle.
    EXPECT_EQ(sprite->sprite, "fisher_walk_2");
}

}  // namespace
