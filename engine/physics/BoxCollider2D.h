/*
 * Declares a box collider, one unit wide and high by default, that supplies its own shape through
 * BuildShapes.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(const Affine2& frame, ShapeList& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
