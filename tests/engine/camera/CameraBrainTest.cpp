// The camera brain showing virtual cameras: choice by priority, following, blends, lens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {
// Slack for float rounding in blended poses; tests that need an exact landing compare with
// EXPECT_EQ instead.
constexpr float kTol = 1e-3f;

class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // The depth differs from that of the virtual cameras (0) and the targets (3), so a brain
        // that copied z along with x and y would be noticed.
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // With Cut a new pose shows in full on the next frame. Tests about blends set their own
        // style, mostly after a first step has put the camera in place.
        brain->SetDefaultBlend(BlendStyle::Cut, 0);
    }

    VirtualCamera* MakeVirtual(const char* name, Vec2 at, float size = 5.0f, int priority = 10) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* v = go->AddComponent<VirtualCamera>();
        v->orthographicSize = size;
        v->priority = priority;
        return v;
    }

    Transform* MakeTarget(const char* name, Vec2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 3});
        return go->transform();
    }

    Vec2 CameraAt() const { return camera->transform()->position().xy(); }

    void ExpectShows(Vec2 pos, float size, const char* when) {
        EXPECT_NEAR(CameraAt().x, pos.x, kTol) << when;
        EXPECT_NEAR(CameraAt().y, pos.y, kTol) << when;
        EXPECT_NEAR(camera->orthographicSize, size, kTol) << when;
    }

    // Built before SetUp runs, so the engine exists when the first object is created. The pointers
    // below are borrowed from objects living in it and are not deleted here.
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};
}  // namespace

TEST_F(CameraBrainTest, ShowsTheLiveCameraWithTheHighestPriorityLastEnabledWinningTies) {
    VirtualCamera* low = MakeVirtual("low", {1, 1}, 4, 10);
    VirtualCamera* high = MakeVirtual("high", {2, 2}, 6, 20);
    engine.Step();
    ExpectShows({2, 2}, 6, "higher priority");
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);

    // Both are now at 10, and high was created, and so enabled, after low.
    high->priority = 10;
    engine.Step();
    ExpectShows({2, 2}, 6, "tie: high was enabled last");

    // Switching low off and on makes it the one enabled last, which turns the same tie around.
    low->SetEnabled(false);
    low->SetEnabled(true);
    engine.Step();
    ExpectShows({1, 1}, 4, "tie: low re-enabled last");

    // At 30 high would win easily, so low staying on screen shows that the inactive object was
    // passed over.
    high->priority = 30;
    high->gameObject()->SetActive(false);
    engine.Step();
    ExpectShows({1, 1}, 4, "inactive camera is skipped");

    // Active again, so only its destruction can keep it out in the next check.
    high->gameObject()->SetActive(true);
    Destroy(high->gameObject());
    engine.Step();  // destroyed at the end of this frame
    engine.Step();
    ExpectShows({1, 1}, 4, "destroyed camera is skipped");

    // With no candidate left there is no pose to show: the brain reports null and the camera keeps
    // its last position and size.
    Destroy(low->gameObject());
    engine.Step();
    engine.Step();
    ExpectShows({1, 1}, 4, "no camera left: the view stays");
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraBrainTest, HardFollowTracksTheTargetWithOffsetAndKeepsTheCameraDepth) {
    VirtualCamera* v = MakeVirtual("vcam", {0, 0});
    Transform* target = MakeTarget("boat", {3, -2});
    v->follow = target;
    v->followOffset = {0, 1};
    brain->SetDefaultBlend(BlendStyle::Linear, 1);  // the first camera shown is cut to anyway
    engine.Step();
    ExpectShows({3, -1}, 5, "first frame");
    for (int i = 1; i <= 5; ++i) {
        // The camera should sit one unit above the target: at i = 5 the target is at (8, 0.5) and
        // the view at (8, 1.5).
        target->SetPosition({3.0f + i, -2.0f + 0.5f * i, 3});
        engine.Step();
        ExpectShows({3.0f + i, -1.0f + 0.5f * i}, 5, "moving target");
    }
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10);
}

namespace {
// Game code that places the followed object late in the frame (after its own physics read-back).
class LateMover : public Component {
public:
    Ref<Transform> target;
    Vec2 to;
    void LateUpdate() override { target->SetPosition({to.x, to.y, 0}); }
};
}  // namespace

TEST_F(CameraBrainTest, TargetMovedInLateUpdateIsShownTheSameFrame) {
    VirtualCamera* v = MakeVirtual("vcam", {0, 0});
    Transform* hook = MakeTarget("hook", {0, 0});
    v->follow = hook;
    // Its LateUpdate runs after that of the brain's object, so a brain that read the target in its
    // own LateUpdate would show last frame's position.
    auto* mover = GameObject::Create("mover")->AddComponent<LateMover>();  // updated after the brain's object
    mover->target = hook;
    engine.Step();
    mover->to = {2, -7};
    engine.Step();
    ExpectShows({2, -7}, 5, "same frame");
}

// The gap has to shrink by a factor that depends on the frame time. With 0.01^(frame / damping),
// 60 steps of 1/60 s and 30 steps of 1/30 s both leave 1 percent: of 10 units 0.1 remains, so x is
// 9.9.
TEST(CameraDampingTest, ClosesAllButOnePercentOfTheGapInTheDampingTimeAtAnyFrameRate) {
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f}) {
        Engine engine;
        Screen::SetSize(1000, 500);
        GameObject* go = GameObject::Create("Main Camera");
        Camera* camera = go->AddComponent<Camera>();
        go->AddComponent<CameraBrain>();
        auto* v = GameObject::Create("vcam")->AddComponent<VirtualCamera>();
        Transform* target = GameObject::Create("boat")->transform();
        v->follow = target;
        v->damping = 1.0f;
        // The first step puts the camera on the target at the origin, so the whole gap of 10 opens
        // afterwards.
        engine.Step(frame);
        target->SetPosition({10, 0, 0});
        // Rounded, not truncated: 1 / (1/60) may come out just under 60 in float and lose a frame.
        const int frames = static_cast<int>(std::lround(1.0f / frame));
        for (int i = 0; i < frames; ++i) engine.Step(frame);
        EXPECT_NEAR(camera->transform()->position().x, 9.9f, 1e-3f) << "frame " << frame;
    }
}

namespace {
struct BlendCase {
    BlendStyle style;
    float seconds;
    // Frame counts run from the start of the blend and must rise within a case, because the test
    // only steps forward.
    std::vector<std::pair<int, float>> framesToWeight;  // frames after the change -> share of the way
};
}  // namespace

TEST_F(CameraBrainTest, NewFollowTargetBlendsFromTheCurrentPoseWithTheDefaultBlend) {
    // Step() without an argument advances 1/60 s, so 60 frames make one second. The ease values
    // fit 3t² - 2t³: at frame 15, t = 0.25 gives 0.1875 - 0.03125 = 0.15625. Cut ignores its
    // duration, and a linear blend of 0 seconds is a cut too; both arrive in one frame.
    const std::vector<BlendCase> cases = {
        {BlendStyle::Linear, 1.0f, {{1, 1.0f / 60}, {15, 0.25f}, {30, 0.5f}, {59, 59.0f / 60}, {60, 1}}},
        {BlendStyle::EaseInOut, 1.0f, {{15, 0.15625f}, {30, 0.5f}, {45, 0.84375f}, {60, 1}}},
        {BlendStyle::Linear, 2.0f, {{60, 0.5f}, {120, 1}}},
        {BlendStyle::Cut, 1.0f, {{1, 1}}},
        {BlendStyle::Linear, 0.0f, {{1, 1}}},
    };
    const Vec2 a{0, 0}, b{10, -4};
    for (const BlendCase& c : cases) {
        VirtualCamera* v = MakeVirtual("vcam", {0, 0});
        Transform* boat = MakeTarget("boat", a);
        Transform* hook = MakeTarget("hook", b);
        v->follow = boat;
        // Cutting to the boat first gives each case the same start, wherever the case before left
        // the camera.
        brain->SetDefaultBlend(BlendStyle::Cut, 0);
        engine.Step();
        brain->SetDefaultBlend(c.style, c.seconds);
        v->follow = hook;
        int done = 0;
        for (auto [frames, weight] : c.framesToWeight) {
            // The count carries over between entries: after the check at 15, the one at 30 steps
            // 15 more.
            for (; done < frames; ++done) engine.Step();
            const Vec2 expected = a + (b - a) * weight;
            const std::string when = "style " + std::to_string(static_cast<int>(c.style)) + ", " +
                                     std::to_string(c.seconds) + " s, frame " + std::to_string(frames);
            EXPECT_NEAR(CameraAt().x, expected.x, kTol) << when;
            EXPECT_NEAR(CameraAt().y, expected.y, kTol) << when;
        }
        // Compared exactly: the last frame must land on the target itself, not on a rounded mix of
        // the two poses.
        EXPECT_EQ(CameraAt(), b) << "exactly on the target at the end";
        EXPECT_FALSE(brain->IsBlending());
        hook->SetPosition({12, 1, 0});
        engine.Step();
        EXPECT_EQ(CameraAt(), (Vec2{12, 1})) << "follows hard after the blend";
        // Removed at once, so the next case does not start with this one's virtual camera still in
        // the running.
        for (GameObject* go : {v->gameObject(), boat->gameObject(), hook->gameObject()}) DestroyImmediate(go);
    }
}

TEST_F(CameraBrainTest, SwitchingCamerasBlendsPositionAndSize) {
    MakeVirtual("near", {0, 0}, 5, 10);
    VirtualCamera* wide = MakeVirtual("wide", {8, 2}, 12, 5);
    engine.Step();
    brain->SetDefaultBlend(BlendStyle::Linear, 1);
    // Above the 10 of "near", so "wide" takes over on the next step and the blend begins.
    wide->priority = 20;
    for (int i = 0; i < 30; ++i) engine.Step();
    // Half of the way from (0, 0) at size 5 to (8, 2) at size 12: position and size share one
    // weight.
    ExpectShows({4, 1}, 8.5f, "halfway");
    EXPECT_TRUE(brain->IsBlending());
    for (int i = 0; i < 30; ++i) engine.Step();
    ExpectShows({8, 2}, 12, "end");
}

TEST_F(CameraBrainTest, ABlendInterruptedMidwayStartsAgainFromWhereTheCameraIs) {
    VirtualCamera* v = MakeVirtual("vcam", {0, 0});
    Transform* boat = MakeTarget("boat", {0, 0});
    Transform* hook = MakeTarget("hook", {12, 0});
    Transform* player = MakeTarget("player", {0, 6});
    v->follow = boat;
    engine.Step();
    brain->SetDefaultBlend(BlendStyle::Linear, 1);
    v->follow = hook;
    for (int i = 0; i < 30; ++i) engine.Step();
    ExpectShows({6, 0}, 5, "halfway to the hook");
    // The new blend starts at the pose on screen, (6, 0), and takes a full second again. Thirty
    // frames later it is halfway to (0, 6), at (3, 3); starting from the hook would give (6, 3).
    v->follow = player;
    for (int i = 0; i < 30; ++i) engine.Step();
    ExpectShows({3, 3}, 5, "halfway from the interrupted pose to the player");
    for (int i = 0; i < 30; ++i) engine.Step();
    ExpectShows({0, 6}, 5, "on the player");
}

TEST_F(CameraBrainTest, LensSizeIsShownDirectlyWithoutABlend) {
    VirtualCamera* v = MakeVirtual("vcam", {0, 0}, 8.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.5f);
    brain->SetDefaultBlend(BlendStyle::Linear, 1);
    // A size change on the camera already shown is no change of camera or target, so it appears in
    // full on the next frame even with a one second blend set.
    for (float size : {9.0f, 10.25f, 12.0f}) {
        v->orthographicSize = size;
        engine.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, DeadTargetLeavesTheCameraWhereItWas) {
    VirtualCamera* v = MakeVirtual("vcam", {0, 0});
    Transform* hook = MakeTarget("hook", {4, 5});
    v->follow = hook;
    brain->SetDefaultBlend(BlendStyle::Linear, 1);
    engine.Step();
    // Moved after the first frame, so the pose held later is the last one shown and not the
    // starting one.
    hook->SetPosition({6, 7, 0});
    engine.Step();
    Destroy(hook->gameObject());
    engine.Step();
    for (int i = 0; i < 10; ++i) engine.Step();
    ExpectShows({6, 7}, 5, "held after the target died");
    EXPECT_FALSE(brain->IsBlending()) << "a target dying is not a target change";
}

TEST_F(CameraBrainTest, KeptRigHoldsThroughASceneLoadAndTakesTheNewScenesTarget) {
    VirtualCamera* v = MakeVirtual("rig", {0, 0});
    // The rig and the camera survive the load, but the old boat is not marked and goes with its
    // scene. That leaves a living virtual camera with a dead target.
    DontDestroyOnLoad(v->gameObject());
    DontDestroyOnLoad(camera->gameObject());
    SceneManager::AddToBuild("Hub", [] {
        GameObject* boat = GameObject::Create("boat");
        boat->SetTag("PlayerBoat");
        boat->transform()->SetPosition({-3, 2, 0});
    });
    v->follow = MakeTarget("old boat", {5, 5});
    engine.Step();
    ExpectShows({5, 5}, 5, "before the load");
    SceneManager::LoadScene("Hub");
    engine.Step();
    engine.Step();
    ExpectShows({5, 5}, 5, "target gone with its scene");
    // The default blend is still the Cut from SetUp, so a single step reaches the new boat.
    v->follow = GameObject::FindWithTag("PlayerBoat")->transform();
    engine.Step();
    ExpectShows({-3, 2}, 5, "new scene's boat, cut");
}

TEST_F(CameraBrainTest, BrainWithoutACameraWarnsOnceAndLeavesItsObjectAlone) {
    LogCapture log;
    GameObject* go = GameObject::Create("no camera");
    // This brain's object has no Camera. The virtual camera at (4, 4) gives it a pose it could
    // wrongly apply to its own transform, which must stay at the origin.
    go->AddComponent<CameraBrain>();
    MakeVirtual("vcam", {4, 4});
    engine.Step();
    engine.Step();
    // Two frames have run, so a warning on each frame would count 2.
    EXPECT_EQ(log.Count("has no Camera"), 1);
    EXPECT_EQ(go->transform()->position().xy(), (Vec2{0, 0}));
    ExpectShows({4, 4}, 5, "the other brain still works");
}
