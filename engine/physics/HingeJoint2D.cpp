/*
 * Holds the settings of a hinge and passes changes on to the physics world or to the live Box2D
 * joint. Changes to the connected body, the anchors or the collision flag go through Rebuild,
 * while limits are applied to the existing joint directly. Without a world or a joint, setters
 * only store their value.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void HingeJoint2D::OnEnable() { PhysicsWorld::Current().AddJoint(this); }

void HingeJoint2D::OnDisable() {
    if (rt_.world) rt_.world->RemoveJoint(this);
}

void HingeJoint2D::Rebuild() {
    if (rt_.world) rt_.world->RebuildJoint(this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Rebuild();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    autoConfigure_ = false;  // an anchor set by hand is meant to stay
    Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Rebuild();
}

void HingeJoint2D::SetEnableCollision(bool value) {
    enableCollision_ = value;
    Rebuild();
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits_ = value;
    // The cast relies on rt_.joint being a revolute joint whenever it is set.
    if (rt_.joint) static_cast<b2RevoluteJoint*>(rt_.joint)->EnableLimit(value);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    if (!rt_.joint) return;
    // Box2D wants radians with the lower limit first, so 90 and -45 degrees become about -0.785
    // and 1.571. limits_ itself keeps the order it was given.
    float lo = std::min(limits.min, limits.max) * Mathf::Deg2Rad;
    float hi = std::max(limits.min, limits.max) * Mathf::Deg2Rad;
    static_cast<b2RevoluteJoint*>(rt_.joint)->SetLimits(lo, hi);
}

float HingeJoint2D::jointAngle() const {
    return rt_.joint ? static_cast<b2RevoluteJoint*>(rt_.joint)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

}  // namespace eng
