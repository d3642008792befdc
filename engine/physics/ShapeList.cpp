/*
 * Gathers circles, convex polygons and edges as Box2D shapes, turning away those too small or not
 * finite. Each Add method checks its input, takes a slot from Next and fills it, or calls Report
 * instead. Clear resets the count but keeps the slots, so rebuilding reuses them.
 */
#include "engine/physics/ShapeList.h"

#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace eng {

namespace {
// Below these Box2D's own checks would fail (or assert in debug builds).
constexpr float kMinRadius = 1e-4f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinEdge = 0.5f * b2_linearSlop;

constexpr const char* kNoArea = "has no area at its size and scale";

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// A slot has room for each kind of shape, and type says which one is current.
const b2Shape& ColliderShape::shape() const {
    switch (type) {
        case b2Shape::e_polygon: return polygon;
        case b2Shape::e_edge: return edge;
        default: return circle;
    }
}

FrameAxes FrameAxes::Of(const Affine2& f) {
    FrameAxes axes;
    Vec2 ax{f.a, f.b}, ay{f.c, f.d};
    axes.scaleX = ax.magnitude();
    axes.scaleY = ay.magnitude();
    axes.x = axes.scaleX > 0 ? ax / axes.scaleX : Vec2{1, 0};
    // A collapsed y axis is replaced by the x axis turned 90 degrees left, so x = (0,1) gives y =
    // (-1,0) and the directions stay usable at zero scale.
    axes.y = axes.scaleY > 0 ? ay / axes.scaleY : Vec2{-axes.x.y, axes.x.x};
    return axes;
}

void ShapeList::Clear() {
    count_ = 0;
    problem_ = nullptr;
}

// A reused slot still holds its earlier shape, so the caller must set type and the matching shape.
ColliderShape& ShapeList::Next() {
    if (count_ == shapes_.size()) shapes_.emplace_back();
    return shapes_[count_++];
}

void ShapeList::AddCircle(Vec2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius < kMinRadius) {
        Report(kNoArea);
        return;
    }
    ColliderShape& s = Next();
    s.type = b2Shape::e_circle;
    s.circle.m_p = ToB2(center);
    s.circle.m_radius = radius;
}

void ShapeList::AddConvex(const Vec2* points, int count) {
    ConvexHull(points, count, hull_);
    const int n = static_cast<int>(hull_.size());
    if (n < 3 || std::fabs(SignedArea(hull_.data(), n)) < kMinArea) {
        Report(kNoArea);
        return;
    }
    // A fan around the first corner keeps every piece convex.
    Vec2 piece[b2_maxPolygonVertices];
    b2Vec2 corners[b2_maxPolygonVertices];
    // Each piece is corner 0 plus a run of up to seven others with Box2D's usual limit of 8, and
    // neighbouring pieces share a corner. Ten corners give 0 to 7, then 0, 7, 8, 9.
    for (int start = 1; start < n - 1; start += b2_maxPolygonVertices - 2) {
        int m = 1;
        piece[0] = hull_[0];
        for (int i = start; i < n && m < b2_maxPolygonVertices; ++i) piece[m++] = hull_[static_cast<size_t>(i)];
        // A sliver of a hull that passed the area check is skipped without a report.
        if (std::fabs(SignedArea(piece, m)) < kMinArea) continue;
        for (int i = 0; i < m; ++i) corners[i] = ToB2(piece[i]);
        ColliderShape& s = Next();
        s.type = b2Shape::e_polygon;
        s.polygon.Set(corners, m);
    }
}

void ShapeList::AddEdge(Vec2 a, Vec2 b) {
    if (!Finite(a) || !Finite(b) || (b - a).magnitude() < kMinEdge) {
        Report(kNoArea);
        return;
    }
    ColliderShape& s = Next();
    s.type = b2Shape::e_edge;
    // Two-sided edges collide from either side, so the order of a and b does not matter for
    // contacts.
    s.edge.SetTwoSided(ToB2(a), ToB2(b));
}

}  // namespace eng
