/*
 * Builds a capsule from two circles and a box between them, or from one circle when the straight
 * part is negligible. The setters call ShapeChanged only for a value that differs.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeList.h"

namespace eng {

void CapsuleCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const Affine2& frame, ShapeList& out) const {
    // Scaled first, then rounded: a stretched capsule keeps round ends.
    FrameAxes axes = FrameAxes::Of(frame);
    const Vec2 center = frame.Apply(offset());
    const float w = std::fabs(size_.x) * axes.scaleX, h = std::fabs(size_.y) * axes.scaleY;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const Vec2 along = vertical ? axes.y : axes.x;
    const Vec2 across = vertical ? axes.x : axes.y;
    const float radius = 0.5f * (vertical ? w : h);
    // A vertical 0.5 by 1 capsule at scale 1 has radius 0.25 and half 0.25, so it is 1 high in
    // all. One 2 wide and 1 high would give -0.5, is clamped to 0 and becomes a circle of radius
    // 1.
    const float half = std::max(0.0f, 0.5f * (vertical ? h : w) - radius);  // half the straight part
    if (half < 1e-4f) {
        out.AddCircle(center, radius);
        return;
    }
    const Vec2 top = center + along * half, bottom = center - along * half;
    out.AddCircle(top, radius);
    out.AddCircle(bottom, radius);
    const Vec2 side = across * radius;
    const Vec2 corners[4] = {bottom - side, bottom + side, top + side, top - side};
    out.AddConvex(corners, 4);
}

}  // namespace eng
