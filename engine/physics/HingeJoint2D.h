#pragma once
// Pins this object's Rigidbody2D to a point of another body (or of the world, when no
// connected body is set) and lets it turn about it. The joint angle is this body's rotation
// relative to the connected one, counter-clockwise in degrees, zero when the joint was made.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Joint;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0;    // degrees
    float max = 359;  // degrees
};

class HingeJoint2D : public Component {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& other) = default;
    bool WantsUpdates() const override { return false; }

    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected object's local space, or the world's without a connected body. While
    // autoConfigureConnectedAnchor is on it is worked out from anchor when the joint is made;
    // setting it by hand turns that off.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // Whether the two connected bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);

    float jointAngle() const;  // degrees; 0 while the joint is not made
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Rebuild();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;

    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Joint* joint = nullptr;
        bool pending = false;  // waiting to be made at the next sync
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = default;  // resets: rt_ = {}
    } rt_;
};

}  // namespace eng
