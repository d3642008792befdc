#pragma once
// An open line through points in local space; it has no inside.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const Affine2& frame, ShapeList& out) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace eng
