// The scene controller: which fish comes onto the board, how it slides in, what a finished
// fish is worth, the full scaled store, and throwing a fish away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/GameArchitecture.h"
#include "game/core/InventoryModel.h"
#include "game/scaling/NextFishCommand.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingFixture.h"

namespace {

// Follows a fish from the unscaled store to the board and on to the scaled store, back to the
// unscaled one, or away for good. The manager picks its fish in its first frame, so stores and
// camera are prepared before that frame runs; tests that need no pick set the fish by hand and
// step no frame. NextFishCommand ends a fish and ThrowFish discards it, and both lead on to the
// next fish if there is one and room for it. Timings count in frames of 1/60 s.
class ScalingSceneManagerTest : public ScalingTest {
protected:
    void SetUp() override {
        ScalingTest::SetUp();
        // Stands in for the real scene, so a return to the hub shows up as a count.
        eng::SceneManager::AddToBuild("Hub World", [this] { ++hubLoads; });
        RegisterBoardTemplate("TestFish", 10);
        // Its four scales exist under the body, but the controller is given no reference to their
        // container.
        RegisterBoardTemplate("TestFishNoContainer", 4, false);
    }

    // The kept state, a camera at size 5 and a controller; its first frame spawns.
    ScalingSceneManager* MakeScene(std::vector<std::shared_ptr<FishItem>> unscaled) {
        // Comes first because Inventory() dereferences an instance that the state objects provide.
        BuildState();
        auto* cameraObject = eng::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        for (auto& fish : unscaled) Inventory().AddUnScaledFish(fish);
        ScalingSceneManager* manager = MakeManager();
        engine.Step();
        return manager;
    }
    void FillScaled(int leaveRoom) {
        // Tops the store up until leaveRoom places are free: 0 fills it, 1 leaves a single place.
        // A store already that full gets nothing. The loop ends only if the store accepts each
        // fish below its limit.
        while (static_cast<int>(Inventory().scaledFish.size()) < Inventory().maxFishInInventory() - leaveRoom) {
            auto fish = PlainFish();
            fish->scaled = true;
            Inventory().AddScaledFish(fish);
        }
    }
    ScaleContoller* Board(ScalingSceneManager* manager) {
        return manager->CurrentFish() ? manager->CurrentFish()->GetComponent<ScaleContoller>() : nullptr;
    }
    void EndAllScales(ScalingSceneManager* manager) {
        for (ScaleHealth* s : manager->CurrentFish()->GetComponentsInChildren<ScaleHealth>()) s->Despawn();
    }
    static void Tap(ScaleContoller* fish) {
        eng::ui::PointerEventData data;
        // Calls the handler directly, with no hit test, so the tap arrives even when the board's
        // collider is off.
        fish->OnPointerDown(data);
    }

    eng::Ref<eng::Camera> camera;
    int hubLoads = 0;
};

TEST_F(ScalingSceneManagerTest, FishSlidesOntoTheBoardAndTheCameraZooms) {
    auto first = BoardFish("TestFish", 3);
    first->camSize = 8;
    auto second = BoardFish("TestFish");
    ScalingSceneManager* manager = MakeScene({first, second});

    EXPECT_EQ(manager->Fish(), first);
    EXPECT_EQ(Inventory().unscaledFish.size(), 1u);
    ASSERT_TRUE(manager->CurrentFish());
    EXPECT_EQ(manager->numOfScales, 10);
    // Ten scales at a scaleValue of 3 each.
    EXPECT_EQ(manager->GetNumOfScales(), 30);
    // The fish is made at the first frame and takes its first step of the slide in that
    // same frame: 1/60 of the way. Half a second in, it is half-way.
    const eng::Vec3 firstStep = manager->CurrentFish()->transform()->position();
    EXPECT_NEAR(firstStep.x, -10 + 10.0f / 60, 1e-4f);
    // With the first step that makes 30 of 60 frames. The path runs from -10 to 0 on both axes
    // while z stays at 4.
    for (int i = 0; i < 29; ++i) engine.Step();
    const eng::Vec3 half = manager->CurrentFish()->transform()->position();
    EXPECT_NEAR(half.x, -5, 1e-3f);
    EXPECT_NEAR(half.y, -5, 1e-3f);
    EXPECT_FLOAT_EQ(half.z, 4);
    // 33 more frames, 63 in all, so the one-second slide has ended and the position must be exact,
    // without overshoot.
    StepSeconds(0.55f);
    EXPECT_EQ(manager->CurrentFish()->transform()->position(), (eng::Vec3{0, 0, 4}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(ScalingSceneManagerTest, FinishedFishIsWorthItsTallyButAtLeastFive) {
    struct Case {
        int tally;
        int value;
    };
    BuildState();
    // No frame is stepped from here on: the manager's first frame would find an empty store and
    // leave for the hub.
    ScalingSceneManager* manager = MakeManager();
    for (const Case c : {Case{0, 5}, Case{3, 5}, Case{5, 5}, Case{6, 6}}) {
        SCOPED_TRACE(c.tally);
        auto fish = PlainFish();
        manager->Fish(fish);
        manager->SpawnFish();
        // Set after the spawn, so the tally under test is the one the command reads. A tally of 3
        // is lifted to 5, while 6 stays 6.
        manager->totalValue = c.tally;
        GameArchitecture::Interface()->SendCommand<NextFishCommand>();
        ASSERT_FALSE(Inventory().scaledFish.empty());
        // The store keeps the fish of earlier rounds, so the newest is looked for at the back.
        EXPECT_EQ(Inventory().scaledFish.back(), fish);
        EXPECT_TRUE(fish->scaled);
        EXPECT_EQ(fish->value, c.value);
        EXPECT_FALSE(manager->Fish());
    }
    EXPECT_TRUE(log.Contains("切换下一条鱼"));
}

TEST_F(ScalingSceneManagerTest, WithoutTheKeptStoresTheCommandFinishesNothing) {
    // BuildState is left out, so there is no inventory to put the fish in. The fish must stay on
    // the manager unmarked, and even the log line for moving on must be absent.
    ScalingSceneManager* manager = MakeManager();
    auto fish = PlainFish();
    manager->Fish(fish);
    manager->SpawnFish();
    manager->totalValue = 9;
    GameArchitecture::Interface()->SendCommand<NextFishCommand>();
    EXPECT_EQ(manager->Fish(), fish);
    EXPECT_FALSE(fish->scaled);
    EXPECT_FALSE(log.Contains("切换下一条鱼"));
}

TEST_F(ScalingSceneManagerTest, NoFishLeftGoesBackToTheHub) {
    BuildState();
    const eng::Ref<ScalingSceneManager> manager = MakeManager();  // held before its first frame unloads it
    engine.Step();
    EXPECT_TRUE(log.Contains("No Fish found in inventory"));
    EXPECT_EQ(hubLoads, 1);
    EXPECT_FALSE(manager);  // not kept across the load
}

TEST_F(ScalingSceneManagerTest, FullScaledStoreKeepsTheCaughtFishWhereTheyAre) {
    BuildState();
    FillScaled(0);
    auto waiting = BoardFish("TestFish");
    Inventory().AddUnScaledFish(waiting);
    ScalingSceneManager* manager = MakeManager();
    // The manager checks for room before it takes a fish, so the waiting one does not leave its
    // store.
    engine.Step();

    EXPECT_FALSE(manager->Fish());
    EXPECT_FALSE(manager->CurrentFish());
    ASSERT_EQ(Inventory().unscaledFish.size(), 1u);
    EXPECT_EQ(Inventory().unscaledFish.front(), waiting);
    EXPECT_EQ(Notices("库存已满，请返回船上"), 1);
    EXPECT_EQ(hubLoads, 0);  // the player goes back when they choose to

    // What the screen reads while no fish is set.
    EXPECT_EQ(manager->GetTotalValue(), 0);
    EXPECT_EQ(manager->GetNumOfScales(), 0);
    EXPECT_EQ(manager->GetFishName(), "");
    EXPECT_EQ(manager->GetHelpText(), "");
    manager->ThrowFish();
    EXPECT_TRUE(log.Contains("没有鱼可以丢弃了"));
}

TEST_F(ScalingSceneManagerTest, LastRoomFilledStopsTheNextFish) {
    BuildState();
    FillScaled(1);
    auto first = BoardFish("TestFish", 2);
    auto second = BoardFish("TestFish");
    Inventory().AddUnScaledFish(first);
    Inventory().AddUnScaledFish(second);
    ScalingSceneManager* manager = MakeManager();
    // Takes the first fish out, leaving the second waiting. The command then files the first in
    // the last free place, and the spawn that follows finds the store full.
    engine.Step();
    manager->totalValue = 12;
    GameArchitecture::Interface()->SendCommand<NextFishCommand>();

    EXPECT_EQ(Inventory().scaledFish.back(), first);
    EXPECT_EQ(first->value, 12);
    EXPECT_FALSE(manager->Fish());
    ASSERT_EQ(Inventory().unscaledFish.size(), 1u);
    EXPECT_EQ(Inventory().unscaledFish.front(), second);
    EXPECT_EQ(Notices("库存已满，请返回船上"), 1);
}

TEST_F(ScalingSceneManagerTest, FishRefusedByAStoreThatFilledMeanwhileGoesBackUnscaled) {
    auto onBoard = BoardFish("TestFish");
    ScalingSceneManager* manager = MakeScene({onBoard, BoardFish("TestFish")});
    FillScaled(0);  // as one-tap scaling does while a fish is on the board
    manager->totalValue = 9;
    GameArchitecture::Interface()->SendCommand<NextFishCommand>();

    ASSERT_EQ(Inventory().unscaledFish.size(), 2u);
    // Back at the front, ahead of the fish that was behind it, so the order of the catch is kept.
    EXPECT_EQ(Inventory().unscaledFish.front(), onBoard);
    EXPECT_FALSE(onBoard->scaled);
    // The tally of 9 must not stick to a fish that the store refused.
    EXPECT_EQ(onBoard->value, 0);
    EXPECT_FALSE(manager->Fish());
    EXPECT_EQ(Notices("库存已满，请返回船上"), 1);
}

TEST_F(ScalingSceneManagerTest, MissingTemplateOrContainerIsLoggedAndTheFishKept) {
    ScalingSceneManager* manager = MakeScene({BoardFish("TestFishNoContainer"), BoardFish("NoSuchTemplate")});
    EXPECT_TRUE(manager->CurrentFish());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "scales object was not found"));
    // Zero although the template has four scales: they are counted through the container
    // reference, which is unset here.
    EXPECT_EQ(manager->numOfScales, 0);

    manager->ThrowFish();
    // 66 frames cover the one-second throw, after which the second fish comes up. It is set as the
    // current fish, but its unknown template gives no board object.
    StepSeconds(1.1f);
    EXPECT_TRUE(manager->Fish());
    EXPECT_FALSE(manager->CurrentFish());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"NoSuchTemplate\""));
    EXPECT_EQ(manager->GetTotalValue(), 0);
}

TEST_F(ScalingSceneManagerTest, ThrownFishGoesUpAndIntoNoStore) {
    auto thrown = BoardFish("TestFish");
    auto next = BoardFish("TestFish");
    ScalingSceneManager* manager = MakeScene({thrown, next});
    // Lets the slide finish, so the throw starts from the origin and its height can be worked out.
    StepSeconds(1.1f);
    ScaleContoller* board = Board(manager);
    // A Ref reads as null once its object is destroyed, which a raw pointer could not show.
    const eng::Ref<eng::GameObject> thrownObject = manager->CurrentFish();

    manager->ThrowFish();
    manager->ThrowFish();  // a second hold during the throw changes nothing
    // 28 units at camera size 5, and 44.8 at size 8.
    const float up = 28 * camera->orthographicSize / 5;  // out of view at any zoom
    StepSeconds(0.5f);
    // Half-way through a 1 s ease-in: 1 - cos(pi/4) of the way.
    EXPECT_NEAR(board->transform()->position().y, up * (1 - std::cos(0.25f * 3.14159265f)), 0.6f);
    EXPECT_NEAR(board->transform()->position().x, 0, 1e-4f);
    StepSeconds(0.55f);
    EXPECT_FALSE(thrownObject);
    EXPECT_EQ(manager->Fish(), next);
    EXPECT_TRUE(manager->CurrentFish());
    EXPECT_TRUE(Inventory().scaledFish.empty());
    EXPECT_TRUE(Inventory().unscaledFish.empty());
    EXPECT_FALSE(thrown->scaled);
}

TEST_F(ScalingSceneManagerTest, ThrowIsRefusedOnceTheCutHasBegun) {
    auto cut = BoardFish("TestFish");
    auto next = BoardFish("TestFish");
    ScalingSceneManager* manager = MakeScene({cut, next});
    // The screen turns the end of the cut into NextFishCommand.
    GameArchitecture::Interface()->RegisterEvent<OnFishHeadCut>(
        [](const OnFishHeadCut&) { GameArchitecture::Interface()->SendCommand<NextFishCommand>(); });
    StepSeconds(1.1f);
    EndAllScales(manager);
    // With the scales gone, this tap starts the cut. No frame passes in between, so the board must
    // be ready as soon as the last scale ends.
    Tap(Board(manager));

    manager->ThrowFish();
    EXPECT_TRUE(log.Contains("not thrown away"));
    // 123 frames, enough for the cut to end and its event to bring up the next fish.
    StepSeconds(2.05f);
    EXPECT_EQ(headCuts, 1);
    ASSERT_EQ(Inventory().scaledFish.size(), 1u);
    EXPECT_EQ(Inventory().scaledFish.front(), cut);
    EXPECT_EQ(manager->Fish(), next);
    StepSeconds(2);
    EXPECT_EQ(manager->Fish(), next);  // nothing left over finishes the next fish
}

TEST_F(ScalingSceneManagerTest, ThrowSwitchesTheCutOff) {
    auto thrown = BoardFish("TestFish");
    auto next = BoardFish("TestFish");
    ScalingSceneManager* manager = MakeScene({thrown, next});
    StepSeconds(1.1f);
    ScaleContoller* board = Board(manager);
    EndAllScales(manager);
    // Confirms that the ended scales switched the tap target on, so the check after the throw sees
    // a real change.
    ASSERT_TRUE(board->GetComponent<eng::BoxCollider2D>()->enabled());

    manager->ThrowFish();
    EXPECT_FALSE(board->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_FALSE(board->cutMarkerObject()->activeSelf());
    Tap(board);  // a tap that slipped through before the collider went off
    EXPECT_FALSE(board->isCutHead);
    // Well past the one-second throw, so a cut still pending from the tap would have time to show
    // in headCuts.
    StepSeconds(3);
    EXPECT_EQ(headCuts, 0);
    EXPECT_EQ(manager->Fish(), next);
    EXPECT_TRUE(Inventory().scaledFish.empty());
}

}  // namespace
