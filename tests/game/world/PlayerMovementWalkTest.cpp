#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/world/HubFixture.h"

namespace {

class PlayerMovementWalkTest : public HubTest {
protected:
    float X() const { return player->transform()->position().x; }
    bool Flipped() const { return player->spriteRenderer->flipX; }
};

TEST_F(PlayerMovementWalkTest, EachKeyWalksToItsBoundAndStopsThereExactly) {
    LoadHub();
    StartPlaying();
    const eng::Vec3 start = player->transform()->position();
    struct Case {
        const char* key;
        float bound;
        int direction;
        bool flipped;
    };
    const Case cases[] = {{"a", -10.0f, 1, true}, {"d", 10.0f, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Hold(c.key, true);
        engine.RunFrames(300);  // 5 s at 5 units/s: more than the whole deck
        EXPECT_EQ(X(), c.bound);
        EXPECT_EQ(player->WalkDirection, c.direction);
        EXPECT_TRUE(player->IsWalking());
        EXPECT_EQ(Flipped(), c.flipped);
        Hold(c.key, false);
        engine.Step();
        EXPECT_EQ(X(), c.bound);
        EXPECT_FALSE(player->IsWalking());
        EXPECT_EQ(Flipped(), c.flipped);  // standing keeps the facing
        EXPECT_EQ(player->transform()->position().y, start.y);
        EXPECT_EQ(player->transform()->position().z, start.z);
    }
}

TEST_F(PlayerMovementWalkTest, BothKeysHeldWalkLeft) {
    LoadHub();
    StartPlaying();
    const float before = X();
    Hold("d", true);
    Hold("a", true);
    engine.RunFrames(6);
    EXPECT_FLOAT_EQ(X(), before - 5.0f * 6 / 60.0f);
    EXPECT_EQ(player->WalkDirection, 1);
    EXPECT_TRUE(Flipped());
}

TEST_F(PlayerMovementWalkTest, NothingMovesUnlessTheLauncherIsIdle) {
    LoadHub();  // no title: the launcher stays Inactive
    engine.Step();
    const float start = X();
    Hold("a", true);
    engine.RunFrames(30);
    EXPECT_EQ(X(), start);
    EXPECT_EQ(player->WalkDirection, 0);
    EXPECT_EQ(CountPlayed("step"), 0);

    // Stopped mid-walk (the hook went out): position, facing and direction stay as they were.
    StartPlaying();
    engine.RunFrames(5);
    const float walked = X();
    ASSERT_LT(walked, start);
    launcher->setLauncherState(State::Inactive);
    engine.RunFrames(30);
    EXPECT_EQ(X(), walked);
    EXPECT_EQ(player->WalkDirection, 1);
    EXPECT_TRUE(Flipped());
}

// Frames of 1/16 s add up exactly, so the cadence can be read frame by frame: "W" walks a
// frame, "." stands one; the expectation marks with "S" the frames that play "step".
TEST_F(PlayerMovementWalkTest, StepsPlayAtOnceThenEveryHalfSecondOfWalkingTime) {
    struct Case {
        const char* what;
        const char* script;
        const char* steps;
    };
    const Case cases[] = {
        {"a long walk", "WWWWWWWWWWWWWWWWW", "S.......S.......S"},
        // 0.25 s walked, the rest of the countdown waits while standing.
        {"a walk resumed", "WWWWW......WWWW", "S.............S"},
        {"standing first", "...WWWWWWWWW", "...S.......S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadHub();
        StartPlaying();
        std::string heard;
        for (const char* f = c.script; *f; ++f) {
            Hold("a", *f == 'W');
            const int before = CountPlayed("step");
            engine.Step(0.0625f);
            heard += CountPlayed("step") > before ? 'S' : '.';
        }
        EXPECT_EQ(heard, c.steps);
        Hold("a", false);
    }
}

}  // namespace
