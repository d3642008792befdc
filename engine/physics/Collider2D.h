#pragma once
// The base of the 2D shapes. A collider lives on the Rigidbody2D of its object or of the
// nearest parent with one; without any it gets a hidden static body that follows its
// transform. Shapes scale with the transform. bounds(), ClosestPoint and OverlapPoint read
// the collider's transform as it is now, even between physics steps and while disabled.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ShapeList;

class Collider2D : public Component {
public:
    bool WantsUpdates() const override { return false; }

    // Triggers report overlaps (OnTrigger*) and never push; others collide (OnCollision*).
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 value);
    int layer() const;

    Rigidbody2D* attachedRigidbody() const;
    Bounds bounds() const;  // world box; empty at the transform's position when there is no shape
    // The point of the collider nearest to position; position itself when it lies inside.
    Vec2 ClosestPoint(Vec2 position) const;
    bool OverlapPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    // Subclasses call this after changing their geometry.
    void ShapeChanged();
    // Adds the collider's pieces, from its local space (offset included) through frame.
    virtual void BuildShapes(const Affine2& frame, ShapeList& out) const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void WorldShapes(ShapeList& out) const;

    bool isTrigger_ = false;
    Vec2 offset_;

    // Physics state, never copied: the copy registers itself when enabled.
    struct Runtime {
        PhysicsWorld* world = nullptr;  // set while registered
        b2Body* body = nullptr;         // where the fixtures live
        bool ownsBody = false;          // a hidden body of this collider alone
        Rigidbody2D* rigidbody = nullptr;
        Transform* parentSeen = nullptr;  // notices a move to another parent
        std::vector<b2Fixture*> fixtures;
        std::vector<int32_t> solidLeaves;  // the fixtures' leaves in the solid tree; none for a trigger
        Affine2 frame;             // collider space to body space the fixtures were built with
        bool frameValid = false;
        Vec2 syncedPosition;       // hidden body: the transform's pose as last read
        float syncedRotation = 0;
        int layerSeen = 0;  // a layer change refilters the fixtures
        bool warned = false;  // shape problems are logged once per collider
        bool hasArea = false;  // the last build had area
        bool hadArea = false;  // had area at a step: shrinking to nothing later is on purpose

        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = default;  // resets: rt_ = {}
    } rt_;
};

}  // namespace eng
