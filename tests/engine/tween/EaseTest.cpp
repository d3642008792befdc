/*
 * Samples the curve of each listed ease at its start, middle and end and beyond both ends. A table
 * gives the expected midpoint, while the other four checks are the same for all rows. InOutQuad is
 * also sampled inside its halves and on both sides of the point where they meet.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace eng;

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    struct Case {
        Ease ease;
        const char* name;
        float half;
    };
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::InSine, "InSine", 0.29289322f},     // 1 - cos(pi/4)
        {Ease::OutSine, "OutSine", 0.70710678f},   // sin(pi/4)
        {Ease::InOutSine, "InOutSine", 0.5f},
        {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::OutCirc, "OutCirc", 0.8660254f},    // sqrt(1 - 0.25)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-6f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << "clamped above";
    }
}

TEST(EaseTest, InOutQuadIsContinuousWhereItsHalvesMeet) {
    // The values here are about 0.4998 and 0.5002, so a jump between the two formulas would exceed
    // the tolerance. At 0.25 the curve gives 2 * 0.0625 = 0.125.
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.4999f), EaseValue(Ease::InOutQuad, 0.5001f), 1e-3f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
}

TEST(EaseTest, DefaultEaseIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }
