/*
 * Turns the box's size and offset into one four-cornered convex shape, and calls ShapeChanged when
 * the size really changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeList.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& frame, ShapeList& out) const {
    const Vec2 o = offset();
    // The sign of a size is ignored: (-2, 4) gives half extents 1 and 2.
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    const Vec2 corners[4] = {frame.Apply(o + Vec2{-hx, -hy}), frame.Apply(o + Vec2{hx, -hy}),
                             frame.Apply(o + Vec2{hx, hy}), frame.Apply(o + Vec2{-hx, hy})};
    out.AddConvex(corners, 4);
}

}  // namespace eng
