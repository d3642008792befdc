#pragma once
// The convex pieces a collider is made of, mapped into one frame (a body's, for fixtures, or
// the world, for the collider's own geometry queries). Pieces too small for Box2D to hold
// (zero size or zero scale) are dropped and counted instead of reaching the world.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

struct ColliderShape {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;

    const b2Shape& shape() const;
};

// The scale and directions of a frame's axes, for shapes that are not mapped point by point.
struct FrameAxes {
    Vec2 x, y;  // unit directions of the local axes
    float scaleX = 0, scaleY = 0;
    static FrameAxes Of(const Affine2& frame);
};

class ShapeList {
public:
    void Clear();
    void AddCircle(Vec2 center, float radius);
    // The convex hull of the points; hulls with more corners than Box2D takes become a fan.
    void AddConvex(const Vec2* points, int count);
    void AddEdge(Vec2 a, Vec2 b);

    int size() const { return static_cast<int>(count_); }
    const ColliderShape& operator[](int i) const { return shapes_[static_cast<size_t>(i)]; }
    bool empty() const { return count_ == 0; }
    // What was wrong with the last shapes built, or null; a piece with no area is dropped.
    const char* problem() const { return problem_; }
    void Report(const char* problem) {
        if (!problem_) problem_ = problem;
    }

private:
    ColliderShape& Next();

    // Entries past count_ are kept to reuse their storage.
    std::vector<ColliderShape> shapes_;
    size_t count_ = 0;
    const char* problem_ = nullptr;
    std::vector<Vec2> hull_;
};

}  // namespace eng
