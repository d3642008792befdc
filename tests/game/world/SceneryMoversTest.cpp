/*
 * Steps scenery movers through whole frames at 60 a second and checks where they are and how
 * opaque their sprites have become. Make builds an object with a sprite and the mover under test,
 * and the tests then set the mover's public fields before the first frame runs. The expected
 * values are frame counts turned into distance or fade time, so within a test each check builds on
 * the frames already run, and changing one count shifts those after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/world/BubbleMove.h"
#include "game/world/FadeInGO.h"
#include "game/world/WaveMove.h"
#include "support/GameTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneryMoversTest : public GameTest {
protected:
    template <class T>
    T* Make(eng::Vec3 at, bool sprite = true) {
        eng::GameObject* go = eng::GameObject::Create("Mover");
        go->transform()->SetLocalPosition(at);
        if (sprite) go->AddComponent<eng::SpriteRenderer>()->sprite = "sea_bubble";
        // The mover goes on after the sprite, so one that looks for its renderer on waking can
        // find it.
        return go->AddComponent<T>();
    }
    static eng::Vec3 At(const eng::Component* c) { return c->transform()->localPosition(); }

    eng::Engine engine;
    eng::LogCapture log;
};

TEST_F(SceneryMoversTest, WavesDriftAlongTheirDirectionAndJumpBackPastTheThreshold) {
    struct Case {
        int dir;
        float target;
        eng::Vec3 step;  // per second at speed 3
    } cases[] = {{0, -2.0f, {-3, 0, 0}}, {1, 2.0f, {0, 3, 0}}, {2, 0.5f, {0, 0, 0}}, {-1, 0.5f, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const eng::Vec3 origin{1, 0.5f, 0};
        auto* wave = Make<WaveMove>(origin);
        wave->dir = c.dir;
        wave->targetPosX = c.target;
        EXPECT_FLOAT_EQ(wave->speed, 3.0f);
        engine.RunFrames(30);  // half a second
        const eng::Vec3 half = origin + c.step * (29 * kFrame);  // the first frame only starts it
        // One frame moves 3 / 60 = 0.05 units, so 0.06 tolerates being a single frame off.
        EXPECT_NEAR(At(wave).x, half.x, 0.06f);
        EXPECT_NEAR(At(wave).y, half.y, 0.06f);
        if (c.step == eng::Vec3{}) continue;
        // For dir 0, 62 frames make 61 moves of 0.05, or 3.05 units, just over the 3 units from x
        // 1 to -2.
        engine.RunFrames(32);  // past the threshold, one unit beyond the origin's side of it
        const float along = c.dir == 0 ? At(wave).x : At(wave).y;
        // Dir 0 has a lower limit and dir 1 an upper one; negating both sides for dir 1 lets one
        // comparison serve both.
        EXPECT_GT(c.dir == 0 ? along : -along, c.dir == 0 ? c.target : -c.target) << "jumped back, not past it";
        EXPECT_LT(std::abs(along - (c.dir == 0 ? origin.x : origin.y)), 0.5f);
        eng::Destroy(wave->gameObject());
    }
}

TEST_F(SceneryMoversTest, ABubbleFadesOutPastItsHeightJumpsBackAndFadesInWhileRising) {
    auto* bubble = Make<BubbleMove>({2, 0, 0});
    bubble->speed = 1;
    // Here the limit applies to y. At 1/60 a frame, frame 30 reaches 0.5 and frame 31 reaches
    // 0.517, the first past 0.51.
    bubble->targetPosX = 0.51f;
    auto* sprite = bubble->GetComponent<eng::SpriteRenderer>();

    engine.RunFrames(30);  // 0.5 s of rising: at the height, still shown
    EXPECT_NEAR(At(bubble).y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    engine.Step();
    EXPECT_LT(sprite->color.a, 1.0f) << "past the height the fade starts";
    const float startedAt = At(bubble).y;

    engine.RunFrames(21);  // 0.35 s into the fade
    EXPECT_GT(sprite->color.a, 0.05f);
    EXPECT_LT(sprite->color.a, 0.95f);
    EXPECT_GT(At(bubble).y, startedAt + 0.3f) << "it keeps rising while it fades";

    engine.RunFrames(23);  // past 0.7 s: faded out and jumped back to where it started
    EXPECT_LT(At(bubble).y, 0.1f);
    EXPECT_FLOAT_EQ(At(bubble).x, 2.0f);
    const float backAt = At(bubble).y;
    engine.RunFrames(21);
    EXPECT_GT(sprite->color.a, 0.05f) << "fading in";
    EXPECT_LT(sprite->color.a, 0.95f);
    EXPECT_GT(At(bubble).y, backAt + 0.3f);
    // Roughly 33 frames after the jump y is near 0.55, while a 0.7 s fade needs 42 frames.
    engine.RunFrames(10);
    EXPECT_GT(At(bubble).y, 0.51f) << "above its height again ...";
    EXPECT_LT(sprite->color.a, 1.0f);
    const float fadingInAt = At(bubble).y;
    engine.RunFrames(3);
    EXPECT_GT(At(bubble).y, fadingInAt) << "... but no new fade starts until it is fully shown";

    // A pass takes the two fades: in 4 s a bubble this fast jumps back three times, not every frame.
    int jumps = 0;
    float last = At(bubble).y;
    for (int i = 0; i < 240; ++i) {
        engine.Step();
        if (At(bubble).y < last) ++jumps;
        last = At(bubble).y;
    }
    // A pass is 0.7 s out plus 0.7 s in, and 4 / 1.4 = 2.86, so the count depends on where in a
    // pass it starts.
    EXPECT_GE(jumps, 2);
    EXPECT_LE(jumps, 3);
}

TEST_F(SceneryMoversTest, ABubbleDestroyedMidFadeEndsQuietly) {
    auto* bubble = Make<BubbleMove>({0, 0.45f, 0});
    bubble->targetPosX = 0.5f;
    engine.RunFrames(5);
    eng::Destroy(bubble->gameObject());
    // Longer than a whole 42-frame fade, so a tween left behind would have run to its end.
    engine.RunFrames(60);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, ""));
}

TEST_F(SceneryMoversTest, TheGlowBreathesFromClearToItsPeakAndStartsOverWhenShownAgain) {
    // Waking is held back so that the tint set below is in place first and must be overwritten.
    engine.SuspendWakes();
    auto* glow = Make<FadeInGO>({});
    auto* sprite = glow->GetComponent<eng::SpriteRenderer>();
    sprite->color = {0.2f, 0.3f, 0.4f, 1};
    engine.ResumeWakes();
    EXPECT_EQ(sprite->color, (eng::Color{1, 1, 1, 0})) << "white and clear as it is shown";

    engine.RunFrames(60);
    EXPECT_NEAR(sprite->color.a, 0.65f, 0.02f);
    engine.RunFrames(60);
    EXPECT_NEAR(sprite->color.a, 0.0f, 0.02f);
    engine.RunFrames(30);
    EXPECT_GT(sprite->color.a, 0.1f);

    glow->gameObject()->SetActive(false);
    glow->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    engine.RunFrames(60);
    EXPECT_NEAR(sprite->color.a, 0.65f, 0.02f);
    // Kill returns how many tweens it ended on the sprite; a loop surviving the hiding would make
    // it 2.
    EXPECT_EQ(eng::Tweens::Kill(sprite), 1) << "one loop from the new showing, not two fighting";
}

}  // namespace
