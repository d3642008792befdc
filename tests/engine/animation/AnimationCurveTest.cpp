/*
 * Samples curves made by the factory functions and from hand-written key lists, and compares each
 * result with a value worked out by hand. A key is time, value, then optional in and out tangents;
 * a tangent left out follows the slope of the segment it borders. The later tests cover curves
 * with too few keys to interpolate and keys added after construction.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

using namespace eng;

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
    const AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
    const AnimationCurve constant = AnimationCurve::Constant(0, 4, 7);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    // Keys given out of order; no tangents: straight lines.
    const AnimationCurve polyline({{2, 0}, {0, 0}, {1, 4}});
    // Tangents equal to the chord give the straight line; flat ones a smooth step.
    const AnimationCurve chordTangents({{0, 0, 2.0f, 2.0f}, {1, 2, 2.0f, 2.0f}});
    // One tangent given, the other taken from the segment's slope.
    const AnimationCurve flatStart({{0, 0, std::nullopt, 0.0f}, {1, 1}});
    const AnimationCurve flatEnd({{0, 0}, {1, 1, 0.0f, std::nullopt}});
    struct Case {
        const char* name;
        // A reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float t;
        float expected;
    };
    // The quarter case in numbers: 0.5 of 2 s is u = 0.25, and 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625, times 10 gives 1.5625.
    const Case cases[] = {
        {"linear before the first key", linear, -5, 2},
        {"linear at the first key", linear, 1, 2},
        {"linear halfway", linear, 2, 4},
        {"linear at the last key", linear, 3, 6},
        {"linear after the last key", linear, 9, 6},
        {"constant", constant, 2.5f, 7},
        {"ease in-out starts flat", ease, 0.2f, 0.28f},  // 10 * smoothstep(0.1)
        {"ease in-out halfway", ease, 1, 5},
        {"ease in-out at a quarter", ease, 0.5f, 1.5625f},
        {"polyline up", polyline, 0.5f, 2},
        {"polyline at the middle key", polyline, 1, 4},
        {"polyline down", polyline, 1.75f, 1},
        {"chord tangents are a line", chordTangents, 0.25f, 0.5f},
        {"flat start, slope end", flatStart, 0.5f, 0.375f},  // h01 + h11 * 1 = 0.5 - 0.125
        {"slope start, flat end", flatEnd, 0.5f, 0.625f},    // h10 * 1 + h01 = 0.125 + 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f);
    }
}

// No keys evaluate to 0; a single key holds its value on both sides.
TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 5}}).Evaluate(-1), 5.0f);
    EXPECT_EQ(AnimationCurve({{1, 5}}).Evaluate(8), 5.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
    // The keys end up at -1, 0, 1, 2. At 0.5 the curve is midway between 0 and 10, which needs the
    // old key at 0 to follow its new segment: a fixed slope of 1 there would give 3.875.
    c.AddKey({1, 10});
    c.AddKey({-1, 3});
    ASSERT_EQ(c.keys().size(), 4u);
    EXPECT_EQ(c.keys().front().time, -1);
    EXPECT_NEAR(c.Evaluate(1), 10, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.5f), 5, 1e-6f);
    EXPECT_NEAR(c.Evaluate(-0.5f), 1.5f, 1e-6f);
}
