#pragma once
// Keeps a virtual camera's view inside the world box of a bounding shape (a 2D collider).
// Where the view is larger than the box in an axis, it is centred on the box in that axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

// The view centre moved so that a view of half size halfView stays inside box.
Vec2 ConfineView(Vec2 centre, Vec2 halfView, const Bounds& box);

class CameraConfiner2D : public Component {
public:
    bool WantsUpdates() const override { return false; }

    // Null, or a shape that was destroyed, leaves the view free.
    void SetBoundingShape(Collider2D* shape);
    Collider2D* boundingShape() const;
    // The shape's box is read every frame, so a moved or resized shape needs no call;
    // kept for callers that refresh the confiner after changing the shape.
    void InvalidateCache() {}

    // centre moved so that a view of this size and aspect stays inside the shape.
    Vec2 Confine(Vec2 centre, float orthographicSize, float aspect) const;

private:
    Ref<Collider2D> shape_;
};

}  // namespace eng
