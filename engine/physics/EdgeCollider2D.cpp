/*
 * Stores a line of points and emits one edge per neighbouring pair, so fewer than two points give
 * no shape.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace eng {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2& frame, ShapeList& out) const {
    const Vec2 o = offset();
    // Adding to i instead of subtracting from size() keeps an empty list from wrapping around to a
    // huge count.
    for (size_t i = 0; i + 1 < points_.size(); ++i) out.AddEdge(frame.Apply(points_[i] + o), frame.Apply(points_[i + 1] + o));
}

}  // namespace eng
