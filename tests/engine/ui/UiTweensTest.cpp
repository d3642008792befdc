// Tweens of anchored positions and canvas-group alpha: where they end, how sequences read
// their start values, and that they end with their widget.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace ui_test;

namespace {

// Steps whole frames at 60 to the second, rounded to the nearest, so the tests below can state
// waits in seconds. They start tweens on the strip or its canvas group, run the engine for a
// while, and read the position, alpha or handle back. Midway values are compared with a tolerance,
// end values exactly, because a finished tween must land on its target. The waits therefore run a
// little past the tween's end.
void StepSeconds(Engine& engine, float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) engine.Step();
}

class UiTweensTest : public ::testing::Test {
protected:
    // Members initialise in declaration order and strip's initialiser reads canvas, so canvas must
    // stay above it.
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* strip = MakeRect("Strip", canvas->transform(), {-368, 50}, {100, 40});
};

}  // namespace

TEST_F(UiTweensTest, AnchoredTweensEndExactlyAndMoveTheWidget) {
    Tweens::AnchorPosX(strip, 432, 0.8f).SetEase(Ease::Linear);
    StepSeconds(engine, 0.4f);
    // Half of the 0.8 s has run: -368 + 800 / 2 = 32.
    EXPECT_NEAR(strip->anchoredPosition().x, 32, 1.0f);
    StepSeconds(engine, 0.5f);
    EXPECT_EQ(strip->anchoredPosition(), (Vec2{432, 50}));
    Vec2 corners[4];
    strip->GetWorldCorners(corners);
    // The first corner is the centre of the 540 x 960 frame plus the position less half the size:
    // (652, 510).
    ExpectNear(corners[0], {270 + 432 - 50, 480 + 50 - 20});

    Tweens::AnchorPos(strip, Vec2{0, 0}, 0.3f);
    StepSeconds(engine, 0.4f);
    EXPECT_EQ(strip->anchoredPosition(), (Vec2{0, 0}));

    // Each step of a sequence starts from where the one before left the widget.
    const float y0 = strip->anchoredPosition().y;
    bool done = false;
    Tweens::NewSequence(strip)
        .Append(Tweens::AnchorPosY(strip, y0 + 200, 0.5f).SetEase(Ease::OutCirc))
        .Append(Tweens::AnchorPosY(strip, y0 + 150, 0.2f).SetEase(Ease::Linear))
        .OnComplete([&] { done = true; });
    StepSeconds(engine, 0.6f);
    // 0.1 s into the second step's 0.2 s the widget is about halfway back, near y0 + 175.
    EXPECT_LT(strip->anchoredPosition().y, y0 + 200);
    EXPECT_GT(strip->anchoredPosition().y, y0 + 150);
    StepSeconds(engine, 0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(strip->anchoredPosition(), (Vec2{0, y0 + 150}));
}

TEST_F(UiTweensTest, FadeEndsExactlyAndTweensDieWithTheirWidget) {
    auto* group = strip->gameObject()->AddComponent<CanvasGroup>();
    Tweens::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    StepSeconds(engine, 0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    StepSeconds(engine, 0.3f);
    EXPECT_EQ(group->alpha, 0);

    // Killed by their widget, or gone with it, without completing.
    bool completed = false;
    TweenHandle move = Tweens::AnchorPosX(strip, 500, 1).OnComplete([&] { completed = true; });
    TweenHandle fade = Tweens::Fade(group, 1, 1).OnComplete([&] { completed = true; });
    StepSeconds(engine, 0.1f);
    // The kill counts one because a tween belongs to the component it was made for: the fade hangs
    // on the group, not on the rect, and ends only with the object.
    EXPECT_EQ(Tweens::Kill(strip), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());
    Destroy(strip->gameObject());
    StepSeconds(engine, 2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);

    LogCapture log;
    EXPECT_FALSE(Tweens::AnchorPosY(nullptr, 1, 1));
    EXPECT_FALSE(Tweens::Fade(nullptr, 1, 1));
    EXPECT_EQ(log.Count("the component is null"), 2);
}
