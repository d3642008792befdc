// Cutting triangles to the frame and into tiles keeps exactly the part inside, with colours
// and texture coordinates following the same linear ramp as the whole triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/TriangleClip.h"

namespace {

using eng::DrawVertex;
using eng::Rect;
using eng::Vec2;

// Texture coordinates and red are both x / 100, so any point of a cut can be checked.
DrawVertex At(float x, float y) { return {{x, y}, {x / 100, 0, 0, 1}, {x / 100, y / 100}}; }

float Area(const std::vector<DrawVertex>& v, const std::vector<int>& idx) {
    float area = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vec2 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(TriangleClip, KeepsThePartInsideAndItsRampsInTilesOrWhole) {
    const Rect frame{0, 0, 100, 50};
    // A square twice the frame's size, with the frame in its middle, and a triangle inside.
    const std::vector<DrawVertex> v = {At(-50, -25), At(150, -25), At(150, 75), At(-50, 75), At(10, 10), At(20, 10),
                                       At(10, 20)};
    const std::vector<int> idx = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    for (float tile : {0.0f, 16.0f}) {
        SCOPED_TRACE(tile);
        std::vector<DrawVertex> out;
        std::vector<int> outIdx;
        eng::ClipTriangles(v, idx, frame, tile, out, outIdx);
        EXPECT_NEAR(Area(out, outIdx), 100 * 50 + 50, 1e-2);  // the frame once, and the small triangle
        for (const DrawVertex& p : out) {
            EXPECT_TRUE(frame.Contains(p.position)) << p.position.x << ", " << p.position.y;
            EXPECT_NEAR(p.color.r, p.position.x / 100, 1e-5);
            EXPECT_NEAR(p.uv.x, p.position.x / 100, 1e-5);
            EXPECT_NEAR(p.uv.y, p.position.y / 100, 1e-5);
        }
        if (tile > 0)
            for (size_t t = 0; t + 2 < outIdx.size(); t += 3) {
                float lo = out[outIdx[t]].position.x, hi = lo;
                for (int k = 1; k < 3; ++k) {
                    lo = std::min(lo, out[outIdx[t + k]].position.x);
                    hi = std::max(hi, out[outIdx[t + k]].position.x);
                }
                EXPECT_LE(hi - lo, tile + 1e-4f);
            }
    }
    EXPECT_FALSE(eng::FitsUncut(v, idx, frame, 0));
    const std::vector<int> small = {4, 5, 6};
    EXPECT_TRUE(eng::FitsUncut(v, small, frame, 0));
    EXPECT_TRUE(eng::FitsUncut(v, small, frame, 16));
    EXPECT_FALSE(eng::FitsUncut(v, small, frame, 5));
}

TEST(TriangleClip, DropsWhatCannotBeDrawn) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<DrawVertex> v = {At(10, 10), At(20, 10), At(10, 20), At(std::nanf(""), 5), At(inf, 5),
                                       At(1e30f, 5), At(-1e30f, 40)};
    const std::vector<int> idx = {0, 1, 2, 0, 1, 3, 0, 1, 4, 0, 1, 7, 0, -1, 2, 200, 300, 400, 0, 1};
    EXPECT_FALSE(eng::FitsUncut(v, idx, {0, 0, 100, 50}, 0));
    std::vector<DrawVertex> out;
    std::vector<int> outIdx;
    eng::ClipTriangles(v, idx, {0, 0, 100, 50}, 16, out, outIdx);
    EXPECT_NEAR(Area(out, outIdx), 50, 1e-3);  // only the first triangle is whole and finite
    // Far-out but finite corners still give the part inside.
    out.clear();
    outIdx.clear();
    eng::ClipTriangles(v, std::vector<int>{5, 6, 0}, {0, 0, 100, 50}, 0, out, outIdx);
    EXPECT_GT(Area(out, outIdx), 0);
    for (const DrawVertex& p : out) EXPECT_TRUE(Rect({0, 0, 100, 50}).Contains(p.position));
}

}  // namespace
