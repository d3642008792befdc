/*
 * Each axis of the view centre is clamped on its own against the shape's box.
 */
#include "engine/camera/CameraConfiner2D.h"

#include "engine/physics/Collider2D.h"

namespace eng {

namespace {
float ConfineAxis(float centre, float half, float lo, float hi) {
    // A view wider than the box would hand Clamp crossed limits: for a box from 0 to 8 and a half
    // size of 5 they are 5 and 3, so the middle, 4, is returned instead.
    if (2.0f * half >= hi - lo) return (lo + hi) * 0.5f;
    return Mathf::Clamp(centre, lo + half, hi - half);
}
}  // namespace

Vec2 ConfineView(Vec2 centre, Vec2 halfView, const Bounds& box) {
    const Vec2 lo = box.min(), hi = box.max();
    return {ConfineAxis(centre.x, halfView.x, lo.x, hi.x), ConfineAxis(centre.y, halfView.y, lo.y, hi.y)};
}

void CameraConfiner2D::SetBoundingShape(Collider2D* shape) { shape_ = shape; }

Collider2D* CameraConfiner2D::boundingShape() const { return shape_.Get(); }

Vec2 CameraConfiner2D::Confine(Vec2 centre, float orthographicSize, float aspect) const {
    const Collider2D* shape = shape_.Get();
    if (!shape) return centre;
    return ConfineView(centre, {orthographicSize * aspect, orthographicSize}, shape->bounds());
}

}  // namespace eng
