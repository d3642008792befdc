/*
 * Drives the camera rig through the ways the game steers it: hook events that start a timed zoom,
 * direct calls and the launcher's static callback that change the target, and scene reloads it
 * must outlive. A zoom routine sets the size of the virtual camera, and the brain carries size and
 * position on to the main camera, so the tests look at both ends. The boat has to exist before the
 * rig's first step, because the rig takes it as its default target. Time passes in frames of 1/60
 * s, and the zoom checks stand a few frames either side of the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/Routines.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/world/CameraManager.h"
#include "game/world/HubFixture.h"

namespace {

class CameraManagerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        eng::GameObject* boatObject = eng::GameObject::Create("Boat");
        boatObject->SetTag("PlayerBoat");
        // Away from the origin, so a camera that follows nothing cannot pass for one that has
        // reached the boat.
        boatObject->transform()->SetPosition({3, 2, 0});
        ship = boatObject->transform();
    }

    CameraManager* BuildRig(eng::GameObject* bounds = nullptr) {
        rig = PlayerRig::BuildCameraRig(bounds);
        return rig.Get();
    }
    float Size() const { return rig->virtualCamera->orthographicSize; }
    bool Zooming() const { return eng::Routines::IsRunning(rig->zoomCameraRoutine); }
    // Rounds rather than cuts off: in floating point the product can fall just under a whole
    // number, and truncation would then lose a frame.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Counts all listeners to the event, not only the rig's, so tests compare it with an earlier
    // reading.
    size_t HookListeners() { return Arch()->events().ListenerCount<OnHookEnter>(); }

    eng::Ref<eng::Transform> ship;
    eng::Ref<CameraManager> rig;
};

TEST_F(CameraManagerTest, FirstFrameFollowsTheBoatWithACutAtTheDefaultZoom) {
    BuildRig();
    ASSERT_EQ(CameraManager::Instance, rig.Get());
    ASSERT_TRUE(rig->cameraBrain && rig->virtualCamera && rig->CameraConfiner());
    rig->virtualCamera->orthographicSize = 5.0f;  // whatever the scene left there
    engine.Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "CameraManager can not find a gameObject tagged CameraBounds"));
    EXPECT_EQ(rig->defaultTarget, ship.Get());
    EXPECT_EQ(rig->virtualCamera->follow, ship.Get());
    EXPECT_EQ(rig->cameraBrain->defaultBlend().style, eng::BlendStyle::Cut);
    EXPECT_EQ(rig->cameraBrain->defaultBlend().time, 0.0f);
    EXPECT_EQ(Size(), 8.5f);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->orthographicSize, 8.5f);
    EXPECT_EQ(camera->transform()->position().xy(), ship->position().xy());
    EXPECT_EQ(rig->CameraConfiner()->boundingShape(), nullptr);
}

TEST_F(CameraManagerTest, TheBoundsObjectBecomesTheConfinersShape) {
    eng::GameObject* bounds = eng::GameObject::Create("Sea Bounds");
    auto* box = bounds->AddComponent<eng::BoxCollider2D>();
    box->SetSize({100, 60});
    BuildRig(bounds);
    engine.Step();
    EXPECT_EQ(rig->CameraConfiner()->boundingShape(), box);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "CameraBounds"));
}

TEST_F(CameraManagerTest, WithoutAMainCameraTheRigSaysSoAndStillZooms) {
    // Wakes are held back so that the manager finds the virtual camera when it wakes, although
    // that is added after it.
    engine.SuspendWakes();
    eng::GameObject* go = eng::GameObject::Create("Rig");
    rig = go->AddComponent<CameraManager>();
    go->AddComponent<eng::VirtualCamera>();
    engine.ResumeWakes();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Rig can't find an  object tagged with MainCamera"));
    EXPECT_FALSE(rig->cameraBrain);
    rig->ChangeCameraTarget(ship.Get(), eng::BlendStyle::Linear, 1);  // no brain: only the follow changes
    EXPECT_EQ(rig->virtualCamera->follow, ship.Get());
    rig->ChangeCameraZoom(12, 1);
    Run(1.1f);
    EXPECT_EQ(Size(), 12.0f);
}

TEST_F(CameraManagerTest, HookOutWidensToTwelveAndHomeNarrowsToEightAndAHalfOverThreeSeconds) {
    BuildRig();
    engine.Step();
    Arch()->SendEvent<OnHookEnter>();
    float previous = Size();
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        EXPECT_GE(Size(), previous);
        previous = Size();
    }
    // Each step closes a growing share of what is left: far past a straight line's 9.1.
    EXPECT_GT(Size(), 11.0f);
    EXPECT_LT(Size(), 12.0f);
    Run(2.4f);
    // 30 + 144 frames make 2.9 s, still short of the 3 s; the next 12 bring it to 3.1 s.
    EXPECT_TRUE(Zooming());
    Run(0.2f);
    EXPECT_FALSE(Zooming());
    EXPECT_EQ(Size(), 12.0f);
    EXPECT_EQ(eng::Camera::main()->orthographicSize, 12.0f);

    // Home before the zoom has ended: the way back starts from the size reached.
    Arch()->SendEvent<OnHookExit>();
    Run(1.0f);
    Arch()->SendEvent<OnHookEnter>();
    Run(0.5f);
    const float reached = Size();
    ASSERT_GT(reached, 8.5f);
    ASSERT_LT(reached, 12.0f);
    // The new zoom takes the place of the running one and gets its own three seconds. Its first
    // step closes (1/60) / 3 = 1/180 of the gap: from 11.5, say, that is 3 / 180, about 0.017.
    Arch()->SendEvent<OnHookExit>();
    // The first step runs at once, with this frame's time step.
    EXPECT_FLOAT_EQ(Size(), reached + (8.5f - reached) * ((1.0f / 60.0f) / 3.0f));
    Run(2.9f);
    EXPECT_TRUE(Zooming());
    Run(0.2f);
    EXPECT_FALSE(Zooming());
    EXPECT_EQ(Size(), 8.5f);
    EXPECT_EQ(eng::Camera::main()->orthographicSize, 8.5f);
}

TEST_F(CameraManagerTest, AZeroLongZoomDoesNothingAndTheInstantResetLeavesARunningZoom) {
    BuildRig();
    engine.Step();
    // A length of 0 is not a jump: the size stays at 8.5 and no routine is left running.
    rig->ChangeCameraZoom(12, 0);
    Run(0.5f);
    EXPECT_EQ(Size(), 8.5f);
    EXPECT_FALSE(Zooming());

    rig->ChangeCameraZoom(12, 3);
    Run(0.5f);
    // Without a length the reset sets the size directly and does not stop the routine, which
    // carries on from 8.5 and still ends at 12 when its three seconds are up (0.5 + 2.6 = 3.1 s).
    rig->resetCameraZoom();
    EXPECT_EQ(Size(), 8.5f);
    EXPECT_TRUE(Zooming());
    Run(2.6f);
    EXPECT_EQ(Size(), 12.0f);

    rig->resetCameraZoom(1);
    Run(1.1f);
    EXPECT_EQ(Size(), 8.5f);
}

TEST_F(CameraManagerTest, TargetsAndBlendsGoToTheVirtualCameraAndTheBrain) {
    BuildRig();
    engine.Step();
    eng::Transform* hook = eng::GameObject::Create("Hook")->transform();
    rig->ChangeCameraTarget(hook, eng::BlendStyle::Linear, 1);
    EXPECT_EQ(rig->virtualCamera->follow, hook);
    EXPECT_EQ(rig->cameraBrain->defaultBlend().style, eng::BlendStyle::Linear);
    EXPECT_EQ(rig->cameraBrain->defaultBlend().time, 1.0f);

    // The launcher reaches the rig through its hook for camera targets.
    ASSERT_TRUE(HookLauncher::changeCameraTarget);
    eng::Transform* walker = eng::GameObject::Create("Walker")->transform();
    HookLauncher::changeCameraTarget(walker, eng::BlendStyle::EaseInOut, 1);
    EXPECT_EQ(rig->virtualCamera->follow, walker);
    EXPECT_EQ(rig->cameraBrain->defaultBlend().style, eng::BlendStyle::EaseInOut);

    // The reset brings back the boat and the cut; its argument only sets the blend time, which
    // falls back to 0 when left out.
    rig->resetCameraTarget(2);
    EXPECT_EQ(rig->virtualCamera->follow, ship.Get());
    EXPECT_EQ(rig->cameraBrain->defaultBlend().style, eng::BlendStyle::Cut);
    EXPECT_EQ(rig->cameraBrain->defaultBlend().time, 2.0f);
    rig->resetCameraTarget();
    EXPECT_EQ(rig->cameraBrain->defaultBlend().time, 0.0f);
}

TEST_F(CameraManagerTest, TheHookZoomEndsWithTheMainCamera) {
    const size_t before = HookListeners();
    BuildRig();
    engine.Step();
    EXPECT_EQ(HookListeners(), before + 1);
    eng::Destroy(eng::Camera::main()->gameObject());
    engine.Step();
    EXPECT_EQ(HookListeners(), before);
    Arch()->SendEvent<OnHookEnter>();
    EXPECT_FALSE(Zooming());
    Run(1);
    EXPECT_EQ(Size(), 8.5f);
}

TEST_F(CameraManagerTest, ASecondRigRemovesItselfAtOnceAndTheFirstStaysInCharge) {
    BuildRig();
    engine.Step();
    const size_t listeners = HookListeners();
    eng::Ref<CameraManager> first = rig;
    // Built directly instead of through BuildRig, which would overwrite rig with the copy. The
    // copy goes inactive within this call and is destroyed in the next step. It must not listen
    // for the hook meanwhile, or one event would be handled twice.
    eng::Ref<CameraManager> copy = PlayerRig::BuildCameraRig();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(CameraManager::Instance, first.Get());
    EXPECT_EQ(HookListeners(), listeners);
    engine.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
    EXPECT_EQ(rig->cameraBrain->ActiveVirtualCamera(), rig->virtualCamera.Get());
}

TEST_F(CameraManagerTest, RigAndMainCameraLiveOnThroughReloadsOfTheHub) {
    // Removed at once instead of at the end of the frame, so a search by tag cannot find this boat
    // beside the hub's.
    eng::DestroyImmediate(ship->gameObject());  // the hub brings its own boat
    LoadHub({.rig = true});
    engine.Step();
    rig = CameraManager::Instance;
    ASSERT_TRUE(rig);
    eng::Ref<eng::Camera> camera = eng::Camera::main();
    const size_t listeners = HookListeners();

    // Each load of the hub builds another rig and camera, which must give way to the kept ones.
    // The second round shows whether listeners or objects add up from load to load.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        eng::SceneManager::LoadScene("Scaling");
        engine.Step();
        eng::SceneManager::LoadScene("Hub World");
        engine.Step();
        engine.Step();
        EXPECT_EQ(CameraManager::Instance, rig.Get());
        EXPECT_EQ(eng::Camera::main(), camera.Get());
        EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
        EXPECT_EQ(eng::FindObjectsOfType<CameraManager>().size(), 1u);
        EXPECT_EQ(HookListeners(), listeners);
    }

    // The reloaded hub's launcher still moves and zooms the kept camera.
    ASSERT_TRUE(rig && camera) << "the rig or the main camera did not outlive the reloads";
    StartPlaying();
    EXPECT_EQ(rig->virtualCamera->follow, player->transform());
    Arch()->SendEvent<OnHookEnter>();
    Run(3.1f);
    EXPECT_EQ(camera->orthographicSize, 12.0f);
    EXPECT_EQ(camera->transform()->position().xy(), player->transform()->position().xy());
}

}  // namespace
