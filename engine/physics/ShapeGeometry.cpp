/*
 * Answers overlap, distance and bounds questions about Box2D shapes without their polygon skin,
 * and prepares outlines for use as shapes. The queries share SetProxy and CoreRadius, so they
 * agree on where a shape ends. The outline functions rest on Cross, whose sign tells left turns
 * from right ones; ConvexHull and Triangulate both give counter-clockwise results.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, zero when
// the three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

void SetProxy(b2DistanceProxy& proxy, const b2Shape& shape, int child) {
    proxy.Set(&shape, child);
    // Set copies the shape's radius, skin included, so the override must follow it.
    proxy.m_radius = CoreRadius(shape);
}

// Expects a, b, c counter-clockwise; for a clockwise triangle the signs would be reversed.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the boundary count as inside so that touching vertices block an ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

float CoreRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

bool ShapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB) {
    b2DistanceInput input;
    SetProxy(input.proxyA, a, childA);
    SetProxy(input.proxyB, b, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so the count must be zero for a first call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // With radii on, overlapping shapes report distance zero; the small tolerance lets rounding at
    // a bare touch still count as overlap.
    return output.distance < 10.0f * b2_epsilon;
}

float ClosestPointOnShape(const b2Shape& shape, int child, const b2Transform& xf, Vec2 point, Vec2* closest) {
    b2Vec2 p = ToB2(point);
    // Inside points are settled first, because the distance query would not return the point
    // itself for them.
    if (shape.TestPoint(xf, p)) {
        *closest = point;
        return 0.0f;
    }
    b2DistanceInput input;
    SetProxy(input.proxyA, shape, child);
    // The proxy keeps a pointer to p, so p must live until b2Distance returns. The point is
    // already in world space, hence the identity transform below.
    input.proxyB.Set(&p, 1, 0.0f);
    input.transformA = xf;
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    *closest = FromB2(output.pointA);
    return output.distance;
}

b2AABB TightAABB(const b2Shape& shape, int child, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, child);
    // ComputeAABB widens polygon and edge boxes by their radius. Taking that skin off each side
    // leaves the designed bounds; for a circle the skin is zero and the box stays as it is.
    float skin = shape.m_radius - CoreRadius(shape);
    box.lowerBound += b2Vec2(skin, skin);
    box.upperBound -= b2Vec2(skin, skin);
    return box;
}

void ConvexHull(const Vec2* points, int count, std::vector<Vec2>& hull) {
    hull.clear();
    const float weld = 0.5f * b2_linearSlop;
    // Shapes are built one at a time on the main thread; the buffer only saves allocations
    // when animated colliders are reshaped every step.
    static std::vector<Vec2> pts;
    pts.clear();
    for (int i = 0; i < count; ++i) {
        Vec2 p = points[i];
        // A NaN would also break the ordering that the sort below relies on.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        bool unique = true;
        for (Vec2 q : pts)
            if ((p - q).sqrMagnitude() < weld * weld) {
                unique = false;
                break;
            }
        if (unique) pts.push_back(p);
    }
    if (pts.size() < 3) return;
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; strict turns only, so collinear points fall out.
    hull.resize(pts.size() * 2);
    size_t k = 0;
    // Lower chain, left to right: earlier points are popped until the new one makes a left turn.
    // With (0,0), (0.5,0), (1,0) the middle point gives a cross of 0 and goes.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, right to left. The lower limit stops it from popping points of the finished
    // lower chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Points all
    // in line leave two entries, which the next check clears.
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3) hull.clear();
}

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise. A unit square
// gives 1 or -1.
float SignedArea(const Vec2* points, int count) {
    float area = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

bool IsConvex(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        // Straight corners have no say in the direction; if every corner is straight, sign stays 0
        // and the answer is false.
        if (c == 0) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

bool Triangulate(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
    triangles.clear();
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return false;
    std::vector<int> idx(static_cast<size_t>(n));
    bool ccw = SignedArea(polygon.data(), n) > 0;
    // Walks clockwise outlines backwards, so that below a positive turn means a convex corner for
    // either winding.
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
    auto at = [&](size_t i) { return polygon[static_cast<size_t>(idx[i])]; };
    size_t i = 0;
    size_t misses = 0;  // vertices tried in a row without finding an ear
    while (idx.size() > 3) {
        const size_t m = idx.size();
        // A whole lap without an ear means no further progress is possible; the size check after
        // the loop turns this into failure.
        if (misses >= m) break;
        size_t ip = (i + m - 1) % m, in = (i + 1) % m;
        Vec2 a = at(ip), b = at(i), c = at(in);
        float turn = Cross(a, b, c);
        bool ear = turn > 0;
        for (size_t j = 0; ear && j < m; ++j) {
            if (j == ip || j == i || j == in) continue;
            Vec2 p = at(j);
            // Repeated points that coincide with a corner of the ear must not block it, as the
            // boundary counts as inside.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (turn == 0) {  // a collinear vertex adds nothing: drop it
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            i %= idx.size();
            misses = 0;
            continue;
        }
        if (!ear) {
            i = (i + 1) % m;
            ++misses;
            continue;
        }
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
        // Cutting the ear removes its tip, so i now names the following vertex, wrapped if the tip
        // was last. Each cut leaves one vertex fewer, so six corners give at most four triangles.
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
        i %= idx.size();
        misses = 0;
    }
    if (idx.size() != 3) {
        triangles.clear();
        return false;
    }
    // A flat remainder adds no triangle but still counts as success.
    if (Cross(at(0), at(1), at(2)) > 0) {
        triangles.push_back(at(0));
        triangles.push_back(at(1));
        triangles.push_back(at(2));
    }
    return true;
}

}  // namespace eng
