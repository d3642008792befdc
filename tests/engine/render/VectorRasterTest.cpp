// The sprite rasteriser: coverage is area-exact at edges, overlapping parts of one outline do
// not double up, strokes are as wide as asked, gradients run where they are put.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/VectorRaster.h"

using namespace eng;

namespace {

// Rasterises small outlines and shapes with known geometry and compares the result with areas and
// colours worked out by hand. CoverageOf is tested alone first, as a grid of per-pixel fractions;
// RasterizeShapes then adds paint, strokes and stacking. Design space and picture have the same
// size throughout, so one design unit is one pixel and summed alpha can be read directly as area.
float Sum(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

// The corners run in one fixed direction, so two boxes in one outline turn the same way and their
// overlap counts as inside.
std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Takes the shape by value, so the caller's own shape stays without a fill.
VectorShape Filled(VectorShape s, Color c) {
    s.fill = Paint::Solid(c);
    return s;
}

}  // namespace

TEST(VectorRaster, CoverageIsTheAreaInsideEachPixel) {
    struct Case {
        const char* what;
        std::vector<std::vector<Vec2>> contours;
        float area;
    };
    // The areas are plain arithmetic: the overlapping squares give 16 + 16 - 4 = 28, and the
    // clipped box keeps 4 x 4 of its 8 x 8.
    const std::vector<Case> cases = {
        {"whole pixels", {Box(2, 2, 6, 5)}, 12},
        {"half pixels at every edge", {Box(2.5f, 2.5f, 6.5f, 5.5f)}, 12},
        {"a triangle", {{{0, 0}, {8, 0}, {0, 8}}}, 32},
        {"the same square twice, same turn: its union", {Box(1, 1, 5, 5), Box(1, 1, 5, 5)}, 16},
        {"two overlapping squares", {Box(0, 0, 4, 4), Box(2, 2, 6, 6)}, 28},
        {"a square drawn the other way round", {{{6, 2}, {2, 2}, {2, 6}, {6, 6}}}, 16},
        {"clipped at the picture's edge", {Box(-4, -4, 4, 4)}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> cov = CoverageOf(c.contours, 10, 10);
        EXPECT_NEAR(Sum(cov), c.area, 0.05f);
        // No pixel may count more than once, which is where doubled overlaps would show.
        for (float v : cov) EXPECT_LE(v, 1.0f + 1e-4f);
    }
    std::vector<float> half = CoverageOf({Box(2.5f, 2, 6, 5)}, 10, 10);
    // Coverage is stored row by row, so this is row 3, column 2. The box starts at 2.5 and fills
    // half of that pixel, all of column 3 and none of column 1.
    EXPECT_NEAR(half[3 * 10 + 2], 0.5f, 0.01f);
    EXPECT_NEAR(half[3 * 10 + 3], 1.0f, 0.01f);
    EXPECT_EQ(half[3 * 10 + 1], 0.0f);
}

TEST(VectorRaster, EllipsesAndRoundedRectsHaveTheirArea) {
    VectorShape e;
    e.kind = VectorShape::Kind::Ellipse;
    e.center = {50, 40};
    e.radii = {30, 20};
    Image img = RasterizeShapes({Filled(e, Color::white())}, {100, 80}, 100, 80);
    float alpha = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3.
    for (size_t i = 3; i < img.rgba.size(); i += 4) alpha += img.rgba[i] / 255.0f;
    EXPECT_NEAR(alpha, Mathf::PI * 30 * 20, Mathf::PI * 30 * 20 * 0.01f);

    VectorShape r;
    r.kind = VectorShape::Kind::Rect;
    r.rect = {10, 10, 60, 40};
    r.cornerRadius = 10;
    img = RasterizeShapes({Filled(r, Color::white())}, {100, 80}, 100, 80);
    alpha = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) alpha += img.rgba[i] / 255.0f;
    // Each corner of radius 10 loses 100 - 25 * PI, so the four lose about 86 of the 2400.
    const float expected = 60 * 40 - (4 - Mathf::PI) * 100;
    EXPECT_NEAR(alpha, expected, expected * 0.01f);
    EXPECT_EQ(img.At(40, 40).a, 1.0f);  // the middle
    // The rect's lower edge at y = 10 is 10 rows above the bottom of 80, which makes 69 its last
    // row.
    EXPECT_LT(img.At(10, 69).a, 0.2f);   // a cut-off corner (design y goes up, rows go down)
}

TEST(VectorRaster, StrokesAreAsWideAsAskedAndLinesHaveRoundEnds) {
    VectorShape line;
    line.kind = VectorShape::Kind::Line;
    line.points = {{10, 20}, {50, 20}};
    line.stroke = Stroke{Paint::Solid(Color::red()), 6};
    Image img = RasterizeShapes({line}, {60, 40}, 60, 40);
    float column = 0;
    for (int y = 0; y < 40; ++y) column += img.At(30, y).a;
    // Column 30 is far from both ends, so its alpha adds up to the stroke width alone.
    EXPECT_NEAR(column, 6.0f, 0.1f);
    EXPECT_EQ(img.At(30, 20).r, 1.0f);
    // The cap's radius is half the width, 3, so it reaches from x = 10 to x = 7.
    EXPECT_GT(img.At(8, 20).a, 0.9f);   // the cap reaches past the end point
    EXPECT_EQ(img.At(4, 20).a, 0.0f);
}

TEST(VectorRaster, ShapesPaintOverEachOtherInOrderWithGradients) {
    VectorShape back;
    back.kind = VectorShape::Kind::Rect;
    back.rect = {0, 0, 10, 10};
    Paint ramp;
    ramp.kind = Paint::Kind::Linear;
    ramp.from = {0, 0};
    ramp.to = {10, 0};
    ramp.stops = {{0, Color::black()}, {1, Color::white()}};
    back.fill = ramp;
    VectorShape dot;
    dot.kind = VectorShape::Kind::Rect;
    dot.rect = {4, 4, 2, 2};
    dot.fill = Paint::Solid(Color{0, 0, 1, 0.5f});

    Image img = RasterizeShapes({back, dot}, {10, 10}, 10, 10);
    EXPECT_NEAR(img.At(0, 9).r, 0.05f, 0.01f);  // pixel centre 0.5 of 10
    EXPECT_NEAR(img.At(9, 9).r, 0.95f, 0.01f);
    Color mixed = img.At(5, 5);  // half blue over the ramp at 0.55
    EXPECT_NEAR(mixed.b, 0.5f * 1 + 0.5f * 0.55f, 0.01f);
    EXPECT_NEAR(mixed.r, 0.5f * 0.55f, 0.01f);
    EXPECT_EQ(mixed.a, 1.0f);

    Paint glow;
    glow.kind = Paint::Kind::Radial;
    glow.center = {5, 5};
    glow.radius = 5;
    glow.stops = {{0, Color::white()}, {1, Color{1, 1, 1, 0}}};
    EXPECT_EQ(glow.At({5, 5}).a, 1.0f);
    // 2.5 from the centre is half the radius, so alpha is halfway from 1 to 0; beyond the radius
    // the last stop holds.
    EXPECT_NEAR(glow.At({7.5f, 5}).a, 0.5f, 1e-5f);
    EXPECT_EQ(glow.At({20, 5}).a, 0.0f);
}
