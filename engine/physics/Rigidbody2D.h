#pragma once
// A body the physics world moves. Settings made while the object is inactive are kept and
// applied when its body is made. Angles are degrees, counter-clockwise positive. A disabled
// Rigidbody2D component behaves like one that is not simulated.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) = default;  // settings only: the copy gets its own body
    bool WantsUpdates() const override { return false; }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated takes part in nothing: no motion, contacts or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The body's mass whatever its colliders' areas; inertia follows the colliders' shapes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose in the world as of the last physics step (or teleport).
    Vec2 position() const;
    float rotation() const;

    // Reaches the pose during the next physics step; a kinematic body sweeps there (pushing
    // what is in the way), a dynamic one is placed there and moves on from it.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void PushSettings() const;  // every setting onto the live body
    void ApplyMass() const;     // Box2D's mass from density, rescaled to mass_

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vec2 velocity_;             // until the body exists
    float angularVelocity_ = 0; // degrees per second, until the body exists

    // Physics state, never copied: the body is made by the world of the copy.
    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;  // registered colliders on this body
        int depth = 0;                       // transform depth: parents write back first
        Vec2 syncedPosition;                 // the transform's pose as last read or written
        float syncedRotation = 0;
        Vec2 preStepVelocity;
        bool hasMovePosition = false, hasMoveRotation = false;
        Vec2 movePosition;
        float moveRotation = 0;
        bool restoreVelocity = false;  // a kinematic sweep borrowed the velocity for one step
        Vec2 savedVelocity;
        float savedAngularVelocity = 0;

        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = default;  // resets: rt_ = {}
    } rt_;
};

}  // namespace eng
