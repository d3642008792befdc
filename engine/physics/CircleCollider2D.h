#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    // Scaled by the larger of the transform's two scale factors.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine2& frame, ShapeList& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
