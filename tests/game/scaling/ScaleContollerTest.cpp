// The board fish's count of ended scales, the 0.7 rule that opens the head cut, and the cut.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/AudioManager.h"
#include "game/core/GameArchitecture.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingFixture.h"

namespace {

// Scales end in two ways here: removed through their own Despawn, which reports itself, or broken
// through Break, which stands in for a knife stroke. Both count towards opening the cut.
class ScaleContollerTest : public ScalingTest {
protected:
    // A board fish of n plain scales, past its first frame.
    ScaleContoller* MakeFish(int n) {
        RegisterBoardTemplate("TestFish", n);
        eng::GameObject* fish = eng::Instantiate(eng::Resources::LoadTemplate("TestFish"), {0, 0, 4}, 0.0f);
        // The fish counts its scales in its first frame; until then the count is 0 and progress is
        // an error.
        engine.Step();
        return fish->GetComponent<ScaleContoller>();
    }
    static std::vector<ScaleHealth*> Scales(ScaleContoller* fish) {
        return fish->scalesTransform()->gameObject()->GetComponentsInChildren<ScaleHealth>();
    }
    // The event does not say which scale ended, so the flag has to be set before it is sent.
    static void Break(ScaleHealth* scale) {
        scale->isBroken = true;
        GameArchitecture::Interface()->SendEvent<OnSingleScale>();
    }
    // Open means both the marker is shown and the collider takes taps; a fish with only one of the
    // two counts as shut.
    static bool CutOpen(const ScaleContoller* fish) {
        return fish->cutMarkerObject()->activeSelf() && fish->GetComponent<eng::BoxCollider2D>()->enabled();
    }
    // Calls the handler directly, so a tap arrives even when the collider is off.
    static void Tap(ScaleContoller* fish) {
        eng::ui::PointerEventData data;
        fish->OnPointerDown(data);
    }
};

// The last case has no removed scale at all: broken ones open the cut just as well.
TEST_F(ScaleContollerTest, CutOpensAboveSevenTenthsOfEndedScales) {
    struct Case {
        int removed;
        int broken;
        bool open;
    };
    // 7 of 10 is exactly the single-precision 0.7 and stays shut; the two shares are rounded
    // apart, so 3 + 4 and 1 + 6 come out just above it.
    const Case cases[] = {{7, 0, false}, {8, 0, true}, {3, 4, true}, {1, 6, true}, {0, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.removed << " removed, " << c.broken << " broken");
        ScaleContoller* fish = MakeFish(10);
        ASSERT_EQ(fish->GetScaleCount(), 10);
        EXPECT_FALSE(CutOpen(fish));
        std::vector<ScaleHealth*> scales = Scales(fish);
        // Shared by both loops, so that no scale is ended twice: with 3 and 4, scales 0 to 2 are
        // removed and 3 to 6 broken.
        int next = 0;
        for (int i = 0; i < c.removed; ++i) scales[next++]->Despawn();
        for (int i = 0; i < c.broken; ++i) Break(scales[next++]);

        EXPECT_FLOAT_EQ(fish->GetSuccessProgress(), static_cast<float>(c.removed) / 10);
        EXPECT_FLOAT_EQ(fish->GetFailProgress(), static_cast<float>(c.broken) / 10);
        EXPECT_EQ(CutOpen(fish), c.open);
        EXPECT_EQ(fish->curScale, c.removed + c.broken);
        // The scale event is not addressed to one fish, so the old fish must be gone before the
        // next case sends any.
        eng::DestroyImmediate(fish->gameObject());
    }
}

TEST_F(ScaleContollerTest, DoneIsSentWithTheLastScaleAndAnyLaterOne) {
    ScaleContoller* fish = MakeFish(3);
    std::vector<ScaleHealth*> scales = Scales(fish);
    scales[0]->Despawn();
    Break(scales[1]);
    EXPECT_EQ(scalesDone, 0);
    EXPECT_FALSE(fish->CheckIsDone());
    scales[2]->Despawn();
    EXPECT_EQ(scalesDone, 1);
    EXPECT_TRUE(fish->CheckIsDone());
    // Nothing is left to end, yet the done event goes out again. Whoever listens must be ready to
    // hear it more than once.
    GameArchitecture::Interface()->SendEvent<OnSingleScale>();
    EXPECT_EQ(scalesDone, 2);
}

// With no scales a share would be 0 divided by 0; progress must stay 0 instead. Unlike asking
// before the first frame, this logs no error.
TEST_F(ScaleContollerTest, FishWithoutScalesNeverOpensTheCut) {
    ScaleContoller* fish = MakeFish(0);
    log.Clear();
    for (int i = 0; i < 5; ++i) GameArchitecture::Interface()->SendEvent<OnSingleScale>();
    EXPECT_EQ(fish->GetSuccessProgress(), 0.0f);
    EXPECT_EQ(fish->GetFailProgress(), 0.0f);
    EXPECT_FALSE(CutOpen(fish));
    EXPECT_FALSE(log.Contains("鱼鳞为空"));
}

TEST_F(ScaleContollerTest, OnlyScalesInPlayAtTheFirstFrameAreCounted) {
    RegisterBoardTemplate("TestFish", 4);
    eng::GameObject* fish = eng::Instantiate(eng::Resources::LoadTemplate("TestFish"), {0, 0, 4}, 0.0f);
    auto* controller = fish->GetComponent<ScaleContoller>();
    // Taken before the first frame. One scale then loses its component and another its whole
    // object, and 4 - 2 = 2 are counted.
    std::vector<ScaleHealth*> scales = Scales(controller);
    scales[0]->SetEnabled(false);
    scales[1]->gameObject()->SetActive(false);
    engine.Step();
    EXPECT_EQ(controller->GetScaleCount(), 2);
}

// No frame is run here on purpose, so the fish exists but has not yet taken its scales.
TEST_F(ScaleContollerTest, ProgressBeforeTheScalesAreTakenIsAnError) {
    RegisterBoardTemplate("TestFish", 4);
    eng::GameObject* fish = eng::Instantiate(eng::Resources::LoadTemplate("TestFish"), {0, 0, 4}, 0.0f);
    auto* controller = fish->GetComponent<ScaleContoller>();
    EXPECT_EQ(controller->GetScaleCount(), 0);
    EXPECT_EQ(controller->GetSuccessProgress(), 0.0f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "鱼鳞为空"));
    EXPECT_FALSE(fish->GetComponent<eng::BoxCollider2D>()->enabled());  // no tap before the cut opens
}

TEST_F(ScaleContollerTest, CutSendsTheHalvesOutOfViewOnceAndThenReports) {
    MakeAudioManager();
    auto* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<eng::Camera>()->orthographicSize = 10;  // k = 2
    ScaleContoller* fish = MakeFish(10);
    // All ten removed gives a share of 1, well above the 0.7 needed before a tap can cut.
    for (ScaleHealth* scale : Scales(fish)) scale->Despawn();
    ASSERT_TRUE(CutOpen(fish));
    FixFloatDraws(0.75f);  // r = 0.5
    AudioManager::Instance()->PlayEffect("wave", true, false);  // still playing at the tap
    eng::Audio::ClearPlayed();

    Tap(fish);
    Tap(fish);  // a second tap after the cut began does nothing
    EXPECT_TRUE(fish->isCutHead);
    EXPECT_FALSE(fish->cutMarkerObject()->activeSelf());
    EXPECT_EQ(CountPlayed("cut"), 1) << "the cut cuts the playing effect off";
    // Both presses are logged although only the first one cuts, so the log line comes before the
    // check that ignores the second.
    EXPECT_EQ(log.Count("鼠标按下"), 2);

    StepSeconds(0.5f);  // eased in: slow at first
    // Halfway through its second the head has covered 1 - cos(45°), about 0.29 of the way: 16.4 of
    // 56. An even speed would give 28 and fail.
    EXPECT_NEAR(fish->headObject()->transform()->position().x, 56 * (1 - std::cos(0.25f * 3.14159265f)), 1.0f);
    StepSeconds(0.52f);
    EXPECT_EQ(fish->headObject()->transform()->position(), (eng::Vec3{56, 28, 0}));
    // The head has arrived after 1.02 s, but the cut is reported only when the body has gone too,
    // about a second later.
    EXPECT_EQ(headCuts, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(fish->bodyObject()->transform()->position(), (eng::Vec3{56, -56, 0}));
    EXPECT_EQ(headCuts, 1);
    // One more second with everything at rest shows that the report is not repeated.
    StepSeconds(1.0f);
    EXPECT_EQ(headCuts, 1);
}

}  // namespace
