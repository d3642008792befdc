/*
 * Widens a path into a ribbon by placing two vertices at each point, one on either side, and
 * joining neighbouring pairs with two triangles. Output is appended, so several strips can share
 * one pair of buffers. Fewer than two distinct points add nothing.
 */
#include "engine/render/StripGeometry.h"

namespace eng {

namespace {
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

void AppendStrip(const std::vector<StripPoint>& in, const Affine2& worldToScreen, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices) {
    // Points on top of each other have no direction: keep the first of each run.
    std::vector<StripPoint> pts;
    // Compared with the last point kept, not the last one seen, so tiny steps add up until one
    // counts. The limit is a squared length: 0.000001 units.
    for (const StripPoint& p : in)
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-12f) pts.push_back(p);
    if (pts.size() < 2) return;

    const int base = static_cast<int>(vertices.size());
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 dirIn = i > 0 ? (pts[i].position - pts[i - 1].position).normalized() : Vec2{};
        Vec2 dirOut = i + 1 < n ? (pts[i + 1].position - pts[i].position).normalized() : Vec2{};
        Vec2 normal;
        float scale = 1.0f;
        if (i == 0) {
            normal = Perp(dirOut);
        } else if (i + 1 == n) {
            normal = Perp(dirIn);
        } else {
            Vec2 sum = Perp(dirIn) + Perp(dirOut);
            normal = sum.normalized();
            if (normal == Vec2{}) normal = Perp(dirIn);  // the path turns right back
            float cosHalf = Vec2::Dot(normal, Perp(dirIn));
            // Lengthening by 1 / cosHalf keeps the ribbon's width through the bend: a right-angle
            // turn gives cosHalf 0.707 and scale 1.414. Turns of 120 degrees or more stay at 2.
            scale = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
        }
        Vec2 offset = normal * (pts[i].width * 0.5f * scale);
        vertices.push_back({worldToScreen.Apply(pts[i].position + offset), pts[i].color, {0, 0}});
        vertices.push_back({worldToScreen.Apply(pts[i].position - offset), pts[i].color, {0, 1}});
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        int a = base + i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

}  // namespace eng
