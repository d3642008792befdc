/*
 * Turns a radius and an offset into one circle for the shape list, and requests a rebuild only
 * when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeList.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& frame, ShapeList& out) const {
    FrameAxes axes = FrameAxes::Of(frame);
    // A circle cannot stretch into an ellipse: scales 2 and 3 make radius 0.5 into 1.5, and a
    // negative radius counts as positive.
    out.AddCircle(frame.Apply(offset()), std::fabs(radius_) * std::max(axes.scaleX, axes.scaleY));
}

}  // namespace eng
