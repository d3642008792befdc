#pragma once
// Outlines in local space. Each path is a solid of its own (paths do not cut holes); concave
// or long outlines are split into convex pieces.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    // Path 0; setting it leaves a single path.
    const std::vector<Vec2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const Affine2& frame, ShapeList& out) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

}  // namespace eng
