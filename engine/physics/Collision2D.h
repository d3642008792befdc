#pragma once
// What a collision callback is told. Seen from the receiving side: `otherCollider` is the
// receiver's own collider, `collider` the one it ran into. Valid during the call only.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // unit, pointing from `collider` towards the receiver's own collider
    float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // of `collider`; null for a collider without one
    Rigidbody2D* otherRigidbody = nullptr;  // of `otherCollider`
    // Velocity of the other body minus the receiver's, both taken before the step that made
    // the contact, so an impact reads as the speed it had.
    Vec2 relativeVelocity;
    // Empty in exit callbacks.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    GameObject* gameObject() const;  // of `collider`
    Transform* transform() const;
};

}  // namespace eng
