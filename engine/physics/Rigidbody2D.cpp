/*
 * Keeps a body's settings and mirrors them onto the Box2D body while one exists. Setters refuse
 * non-finite numbers, store the value and then write it through; without a body the stored fields
 * wait for PushSettings. PhysicsWorld handles enabling and disabling, and the Move methods just
 * leave a request in rt_. Angles are degrees here and are converted to radians at the Box2D calls.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace eng {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Hands the test result back so a setter can log and leave in one line, before a NaN or infinity
// reaches a field or the solver.
bool Refuse(const Rigidbody2D* rb, const char* what, bool bad) {
    if (bad) Log::Warning("Rigidbody2D on \"{}\": {} is not a finite number; ignored", rb->name(), what);
    return bad;
}
}  // namespace

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().EnableBody(this); }

// Uses the world recorded in rt_ rather than Current(), so a component that has no world does
// nothing here.
void Rigidbody2D::OnDisable() {
    if (rt_.world) rt_.world->DisableBody(this);
}

void Rigidbody2D::PushSettings() const {
    b2Body* b = rt_.body;
    if (!b) return;
    b2BodyType type = bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                      : bodyType_ == RigidbodyType2D::Static  ? b2_staticBody
                                                              : b2_dynamicBody;
    if (b->GetType() != type) b->SetType(type);
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(drag_);
    b->SetAngularDamping(angularDrag_);
    if (b->IsFixedRotation() != freezeRotation_) b->SetFixedRotation(freezeRotation_);
    // Has to come last: SetType and SetFixedRotation make Box2D work out the mass from the shapes'
    // density again, which would replace mass_.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() const {
    b2Body* b = rt_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts from the shapes' own mass each time. If they weigh 4 with inertia 2 and mass_ is 1,
    // the inertia becomes 2 * 1 / 4 = 0.5.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // Keep the shapes' distribution of mass (centre, inertia) but the body's own total.
    if (md.mass > 0) {
        md.I *= mass_ / md.mass;
    } else {
        // Without shape mass there is nothing to scale and the division would be by zero, so the
        // mass sits at the body's origin with no inertia.
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = mass_;
    b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    PushSettings();
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    if (rt_.world) rt_.world->ApplyBodySettings(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Refuse(this, "gravityScale", !std::isfinite(scale))) return;
    gravityScale_ = scale;
    if (rt_.body) rt_.body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (Refuse(this, "mass", !std::isfinite(mass))) return;
    // Zero and negative masses end up here too. Box2D replaces a mass of zero or less with 1, so
    // the floor keeps a tiny mass tiny.
    if (mass < 1e-4f) {
        Log::Warning("Rigidbody2D on \"{}\": mass {} is raised to 0.0001", name(), mass);
        mass = 1e-4f;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    if (Refuse(this, "drag", !std::isfinite(drag))) return;
    drag_ = std::max(0.0f, drag);
    if (rt_.body) rt_.body->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (Refuse(this, "angularDrag", !std::isfinite(drag))) return;
    angularDrag_ = std::max(0.0f, drag);
    if (rt_.body) rt_.body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // Clears the stored spin as well, since angularVelocity() reports it while there is no body;
    // SetFixedRotation stops the live one.
    if (freeze) angularVelocity_ = 0;
    PushSettings();
}

Vec2 Rigidbody2D::velocity() const { return rt_.body ? FromB2(rt_.body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (Refuse(this, "velocity", !Finite(v))) return;
    velocity_ = v;
    if (rt_.body) rt_.body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return rt_.body ? rt_.body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refuse(this, "angularVelocity", !std::isfinite(degreesPerSecond))) return;
    // Box2D would still turn a fixed-rotation body by a velocity set from outside.
    if (freezeRotation_) return;
    angularVelocity_ = degreesPerSecond;
    if (rt_.body) rt_.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vec2 Rigidbody2D::position() const {
    return rt_.body ? FromB2(rt_.body->GetPosition()) : transform()->position().xy();
}

float Rigidbody2D::rotation() const {
    return rt_.body ? rt_.body->GetAngle() * Mathf::Rad2Deg : transform()->eulerZ();
}

// Moves nothing yet. A second call before the request is taken up replaces the first target.
void Rigidbody2D::MovePosition(Vec2 target) {
    if (Refuse(this, "MovePosition target", !Finite(target))) return;
    rt_.hasMovePosition = true;
    rt_.movePosition = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Refuse(this, "MoveRotation angle", !std::isfinite(degrees))) return;
    if (freezeRotation_) return;
    rt_.hasMoveRotation = true;
    rt_.moveRotation = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (Refuse(this, "force", !Finite(force))) return;
    // Forces are not saved: without a body the call has no effect.
    if (!rt_.body) return;
    // An impulse changes a dynamic body's velocity at once, by impulse over mass: 3 on a mass of 2
    // adds 1.5. A force is gathered and acts over the next step.
    if (mode == ForceMode2D::Impulse)
        rt_.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        rt_.body->ApplyForceToCenter(ToB2(force), true);
}

}  // namespace eng
