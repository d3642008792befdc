#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace eng {

namespace {
// The defaults of the familiar 2D engines, which the game was tuned with.
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A kinematic MovePosition/MoveRotation sweeps by velocity only within what Box2D lets a body
// travel in one step; anything farther is a teleport.
constexpr float kMaxSweep = 0.75f * b2_maxTranslation;
constexpr float kMaxSweepAngle = 0.75f * b2_maxRotation;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool SameAffine(const Affine2& a, const Affine2& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Box2D keeps angles unbounded; a jump of a full turn would upset joint limits.
float ContinuousAngle(float currentRadians, float targetDegrees) {
    return currentRadians + Mathf::DeltaAngle(currentRadians * Mathf::Rad2Deg, targetDegrees) * Mathf::Deg2Rad;
}

void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, -9.81f)) {
    filter_.owner = this;
    world_.SetContactFilter(&filter_);
    world_.SetDestructionListener(&goodbyes_);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every object before its services; anything left only forgets us.
    for (Collider2D* c : colliders_) c->rt_ = {};
    for (Rigidbody2D* rb : bodies_) rb->rt_ = {};
    for (HingeJoint2D* j : joints_) j->rt_ = {};
}

void PhysicsWorld::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::FixedStep) Step(Time::fixedDeltaTime());
}

void PhysicsWorld::OnComponentDestroying(Component* component) {
    if (auto* c = dynamic_cast<Collider2D*>(component)) {
        if (c->rt_.world == this) RemoveCollider(c);
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(component)) {
        if (rb->rt_.world == this) DestroyBody(rb);
    } else if (auto* j = dynamic_cast<HingeJoint2D*>(component)) {
        if (j->rt_.world == this) RemoveJoint(j);
    }
}

// ---- layers ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
        Log::Warning("IgnoreLayerCollision: layers {} and {} must lie in 0..31", a, b);
        return;
    }
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    auto& rowA = ignore_[static_cast<size_t>(a)];
    auto& rowB = ignore_[static_cast<size_t>(b)];
    rowA = ignore ? rowA | bitB : rowA & ~bitB;
    rowB = ignore ? rowB | bitA : rowB & ~bitA;
    refilter_ = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return true;
    return ((ignore_[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    // Box2D offers no const access to user data; reading it changes nothing.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool PhysicsWorld::QueryAccepts(const b2Fixture* fixture, int layerMask) const {
    const Collider2D* c = ColliderOf(fixture);
    if (!c) return false;
    if (c->isTrigger() && !queriesHitTriggers) return false;
    return LayerMask(layerMask).Contains(c->layer());
}

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are found by the contact tracker's own pass, for every kind of body.
    if (a->IsSensor() || b->IsSensor()) return false;
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return owner->LayersCollide(ca->layer(), cb->layer());
}

void PhysicsWorld::Goodbyes::SayGoodbye(b2Joint* joint) {
    // Box2D drops the joints of a destroyed body; the component makes a new one when it can.
    if (auto* j = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
        j->rt_.joint = nullptr;
        j->rt_.pending = true;
    }
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->rt_.world) return;
    c->rt_.world = this;
    colliders_.push_back(c);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    if (c->rt_.world != this) return;
    Detach(c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    c->rt_.world = nullptr;
    contacts_.Forget(c);
}

void PhysicsWorld::Attach(Collider2D* c) {
    Transform* t = c->transform();
    c->rt_.parentSeen = t->parent();
    c->rt_.layerSeen = c->layer();
    if (Rigidbody2D* rb = c->GetComponentInParent<Rigidbody2D>()) {
        c->rt_.body = EnsureBody(rb);
        c->rt_.rigidbody = rb;
        c->rt_.ownsBody = false;
        rb->rt_.colliders.push_back(c);
    } else {
        Vec2 p = t->position().xy();
        float deg = t->eulerZ();
        if (!Finite(p) || !std::isfinite(deg)) {
            Log::Warning("Collider on \"{}\" has no finite position; it is held at the origin until it has one", c->name());
            p = {};
            deg = 0;
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(p);
        def.angle = deg * Mathf::Deg2Rad;
        c->rt_.body = world_.CreateBody(&def);
        c->rt_.ownsBody = true;
        c->rt_.rigidbody = nullptr;
        c->rt_.syncedPosition = p;
        c->rt_.syncedRotation = deg;
    }
    Affine2 frame;
    FrameOf(c, &frame);  // the owner was just found among the collider's parents
    BuildFixtures(c, frame, true);
    if (c->rt_.rigidbody) c->rt_.rigidbody->ApplyMass();
}

void PhysicsWorld::Detach(Collider2D* c) {
    b2Body* body = c->rt_.body;
    DropSolidLeaves(c);
    if (body) {
        for (b2Fixture* f : c->rt_.fixtures) body->DestroyFixture(f);
        if (c->rt_.ownsBody) world_.DestroyBody(body);
    }
    if (Rigidbody2D* rb = c->rt_.rigidbody) {
        auto& list = rb->rt_.colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        rb->ApplyMass();
    }
    c->rt_.fixtures.clear();
    c->rt_.body = nullptr;
    c->rt_.ownsBody = false;
    c->rt_.rigidbody = nullptr;
    c->rt_.frameValid = false;
}

bool PhysicsWorld::FrameOf(const Collider2D* c, Affine2* frame) const {
    // Shapes go into the body's frame: the owner's world scale, then every local step from
    // the owner down to the collider. Only local values are involved, so an unchanged
    // hierarchy gives the very same numbers each step and nothing is rebuilt.
    const Transform* owner = c->rt_.rigidbody ? c->rt_.rigidbody->transform() : c->transform();
    Affine2 chain;
    const Transform* t = c->transform();
    for (; t && t != owner; t = t->parent()) chain = t->localMatrix() * chain;
    if (!t) return false;
    Vec3 s = owner->lossyScale();
    Affine2 scale{s.x, 0, 0, s.y, 0, 0};
    *frame = scale * chain;
    return true;
}

bool PhysicsWorld::BuildFixtures(Collider2D* c, const Affine2& frame, bool force) {
    if (!force && c->rt_.frameValid && SameAffine(frame, c->rt_.frame)) return false;
    c->rt_.frame = frame;
    c->rt_.frameValid = true;
    shapes_.Clear();
    c->BuildShapes(frame, shapes_);
    // A shape degenerate from the start is a data fault; one that had area at a step and shrank
    // to nothing (a dying fish, a closing door) is simply out of physics until it grows back.
    c->rt_.hasArea = !shapes_.problem();
    if (!c->rt_.hasArea && !c->rt_.hadArea && !c->rt_.warned) {
        c->rt_.warned = true;
        Log::Warning("Collider on \"{}\" {}; that part is left out of physics", c->name(), shapes_.problem());
    }
    b2Body* body = c->rt_.body;
    auto& fixtures = c->rt_.fixtures;
    // Same kinds of pieces as before (a transform that moved inside its body, a new scale):
    // reshape the fixtures in place and keep their contacts.
    bool sameKinds = fixtures.size() == static_cast<size_t>(shapes_.size()) && !fixtures.empty();
    for (size_t i = 0; sameKinds && i < fixtures.size(); ++i)
        sameKinds = fixtures[i]->GetType() == shapes_[static_cast<int>(i)].type;
    if (sameKinds) {
        solids_.MarkStale();
        for (size_t i = 0; i < fixtures.size(); ++i) {
            const ColliderShape& s = shapes_[static_cast<int>(i)];
            b2Shape* target = fixtures[i]->GetShape();
            switch (s.type) {
                case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(target) = s.polygon; break;
                case b2Shape::e_edge: *static_cast<b2EdgeShape*>(target) = s.edge; break;
                default: *static_cast<b2CircleShape*>(target) = s.circle; break;
            }
        }
        return true;
    }
    DropSolidLeaves(c);
    for (b2Fixture* f : fixtures) body->DestroyFixture(f);
    fixtures.clear();
    for (int i = 0; i < shapes_.size(); ++i) {
        b2FixtureDef def;
        def.shape = &shapes_[i].shape();
        def.density = 1.0f;
        def.friction = kFriction;
        def.restitution = 0.0f;
        def.isSensor = c->isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        fixtures.push_back(body->CreateFixture(&def));
    }
    MatchSolidLeaves(c);
    return false;
}

void PhysicsWorld::MatchSolidLeaves(Collider2D* c) {
    if (c->isTrigger()) {
        DropSolidLeaves(c);
    } else if (c->rt_.solidLeaves.empty()) {
        for (b2Fixture* f : c->rt_.fixtures) c->rt_.solidLeaves.push_back(solids_.Add(f));
    }
}

void PhysicsWorld::DropSolidLeaves(Collider2D* c) {
    for (int32_t leaf : c->rt_.solidLeaves) solids_.Remove(leaf);
    c->rt_.solidLeaves.clear();
}

void PhysicsWorld::MoveBody(b2Body* body, const b2Vec2& position, float angle) {
    body->SetTransform(position, angle);
    solids_.MarkStale();
}

void PhysicsWorld::RebuildShapes(Collider2D* c) {
    if (c->rt_.world != this || !c->rt_.body) return;
    Affine2 frame;
    if (!FrameOf(c, &frame)) return;  // re-attached at the next sync
    if (BuildFixtures(c, frame, true)) MoveBody(c->rt_.body, c->rt_.body->GetPosition(), c->rt_.body->GetAngle());
    if (c->rt_.rigidbody) c->rt_.rigidbody->ApplyMass();
}

void PhysicsWorld::SetTrigger(Collider2D* c) {
    if (c->rt_.world != this) return;
    for (b2Fixture* f : c->rt_.fixtures) {
        f->SetSensor(c->isTrigger());
        f->Refilter();  // Box2D's contact for the pair is made or dropped to match
    }
    MatchSolidLeaves(c);
}

void PhysicsWorld::SyncCollider(Collider2D* c) {
    b2Body* body = c->rt_.body;
    if (!body) return;
    if (c->rt_.layerSeen != c->layer()) {
        c->rt_.layerSeen = c->layer();
        for (b2Fixture* f : c->rt_.fixtures) f->Refilter();
    }
    Affine2 frame;
    if (!FrameOf(c, &frame)) {
        // Its body's object is no longer among its parents (moved higher up the tree).
        Detach(c);
        Attach(c);
        return;
    }
    bool reshaped = BuildFixtures(c, frame, false);
    // Only a shape that took part in a step counts as built whole: one set to nothing before
    // its first step (size 0 in the data) is still reported.
    if (c->rt_.hasArea) c->rt_.hadArea = true;
    if (c->rt_.ownsBody) {
        Transform* t = c->transform();
        Vec2 p = t->position().xy();
        float deg = t->eulerZ();
        if (p != c->rt_.syncedPosition || deg != c->rt_.syncedRotation) {
            c->rt_.syncedPosition = p;
            c->rt_.syncedRotation = deg;
            if (Finite(p) && std::isfinite(deg)) {
                MoveBody(body, ToB2(p), deg * Mathf::Deg2Rad);
                WakeTouching(body);
                reshaped = false;  // the move refreshed the broad-phase already
            }
        }
    }
    if (reshaped) {
        MoveBody(body, body->GetPosition(), body->GetAngle());
        if (c->rt_.rigidbody) c->rt_.rigidbody->ApplyMass();
    }
}

// ---- bodies ----

b2Body* PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
    if (rb->rt_.body) return rb->rt_.body;
    Transform* t = rb->transform();
    Vec2 p = t->position().xy();
    float deg = t->eulerZ();
    if (!Finite(p) || !std::isfinite(deg)) {
        Log::Warning("Rigidbody2D on \"{}\" has no finite position; it starts at the origin", rb->name());
        p = {};
        deg = 0;
    }
    b2BodyDef def;
    def.type = ToB2(rb->bodyType_);
    def.position = ToB2(p);
    def.angle = deg * Mathf::Deg2Rad;
    def.enabled = false;  // EnableBody switches it on once the component is enabled
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->rt_.world = this;
    rb->rt_.body = world_.CreateBody(&def);
    rb->rt_.syncedPosition = p;
    rb->rt_.syncedRotation = deg;
    rb->rt_.depth = Depth(t);
    bodies_.push_back(rb);
    rb->PushSettings();
    if (rb->bodyType_ != RigidbodyType2D::Static) {
        rb->rt_.body->SetLinearVelocity(ToB2(rb->velocity_));
        if (!rb->freezeRotation_) rb->rt_.body->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
    }
    return rb->rt_.body;
}

void PhysicsWorld::EnableBody(Rigidbody2D* rb) {
    bool fresh = !rb->rt_.body;
    b2Body* body = EnsureBody(rb);
    SyncBody(rb);
    body->SetEnabled(rb->simulated_);
    if (fresh) ReattachBelow(rb);
    for (HingeJoint2D* j : joints_)
        if (j->rt_.pending) MakeJoint(j);
}

void PhysicsWorld::DisableBody(Rigidbody2D* rb) {
    if (rb->rt_.body) rb->rt_.body->SetEnabled(false);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D* rb) {
    if (!rb->rt_.body) return;
    rb->rt_.body->SetEnabled(rb->simulated_ && rb->isActiveAndEnabled());
    rb->PushSettings();
}

void PhysicsWorld::ReattachBelow(Rigidbody2D* rb) {
    // Colliders already enabled below a new body were on hidden bodies (or a body higher up).
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
        if (c->rt_.world != this || c->rt_.rigidbody == rb) continue;
        if (c->GetComponentInParent<Rigidbody2D>() != rb) continue;
        Detach(c);
        Attach(c);
    }
}

void PhysicsWorld::DestroyBody(Rigidbody2D* rb) {
    b2Body* body = rb->rt_.body;
    if (!body) return;
    std::vector<Collider2D*> riders = rb->rt_.colliders;
    for (Collider2D* c : riders) Detach(c);
    world_.DestroyBody(body);  // its joints say goodbye and wait for a new body
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
    rb->rt_ = {};
    for (Collider2D* c : riders)
        if (c->rt_.world == this) Attach(c);  // onto a body higher up, or a hidden one
}

void PhysicsWorld::SyncBody(Rigidbody2D* rb) {
    b2Body* body = rb->rt_.body;
    if (!body) return;
    Transform* t = rb->transform();
    Vec2 p = t->position().xy();
    float deg = t->eulerZ();
    const Vec2 oldPosition = rb->rt_.syncedPosition;
    const float oldRotation = rb->rt_.syncedRotation;
    if (p == oldPosition && deg == oldRotation) return;
    rb->rt_.syncedPosition = p;
    rb->rt_.syncedRotation = deg;
    if (!Finite(p) || !std::isfinite(deg)) {
        Log::Warning("Rigidbody2D on \"{}\" was moved to a non-finite pose; the body stays where it was", rb->name());
        return;
    }
    // Game code moved the transform: teleport, keeping the body's velocity. What did not
    // change keeps the body's exact value rather than the transform's rounded copy of it.
    b2Vec2 position = p != oldPosition ? ToB2(p) : body->GetPosition();
    float angle = deg != oldRotation ? ContinuousAngle(body->GetAngle(), deg) : body->GetAngle();
    MoveBody(body, position, angle);
    body->SetAwake(true);
}

void PhysicsWorld::ApplyMove(Rigidbody2D* rb, float dt) {
    auto& rt = rb->rt_;
    if (!rt.hasMovePosition && !rt.hasMoveRotation) return;
    b2Body* body = rt.body;
    bool hasPos = rt.hasMovePosition, hasRot = rt.hasMoveRotation;
    rt.hasMovePosition = rt.hasMoveRotation = false;
    if (!body || !body->IsEnabled()) return;
    b2Vec2 from = body->GetPosition();
    float fromAngle = body->GetAngle();
    b2Vec2 to = hasPos ? ToB2(rt.movePosition) : from;
    float toAngle = hasRot ? ContinuousAngle(fromAngle, rt.moveRotation) : fromAngle;
    bool sweep = body->GetType() == b2_kinematicBody && (to - from).Length() <= kMaxSweep &&
                 std::fabs(toAngle - fromAngle) <= kMaxSweepAngle;
    if (!sweep) {
        MoveBody(body, to, toAngle);
        body->SetAwake(true);
        return;
    }
    rt.restoreVelocity = true;
    rt.savedVelocity = FromB2(body->GetLinearVelocity());
    rt.savedAngularVelocity = body->GetAngularVelocity();
    if (hasPos) body->SetLinearVelocity((1.0f / dt) * (to - from));
    if (hasRot) body->SetAngularVelocity((toAngle - fromAngle) / dt);
    body->SetAwake(true);
}

void PhysicsWorld::WriteBack() {
    // Parents first: a child's world pose is written against its parent's new pose.
    bool sorted = true;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        bodies_[i]->rt_.depth = Depth(bodies_[i]->transform());
        if (i > 0 && bodies_[i]->rt_.depth < bodies_[i - 1]->rt_.depth) sorted = false;
    }
    if (!sorted)
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->rt_.depth < b->rt_.depth; });
    auto moving = [](const b2Body* b) { return b->IsEnabled() && b->IsAwake() && b->GetType() != b2_staticBody; };
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->rt_.body;
        if (!moving(body)) continue;
        Transform* t = rb->transform();
        Vec2 p = FromB2(body->GetPosition());
        t->SetPosition({p.x, p.y, t->position().z});
        t->SetEulerZ(body->GetAngle() * Mathf::Rad2Deg);
    }
    // Read back after every write: what the transform reports now is what "unchanged" means.
    for (Rigidbody2D* rb : bodies_) {
        if (!moving(rb->rt_.body)) continue;
        rb->rt_.syncedPosition = rb->transform()->position().xy();
        rb->rt_.syncedRotation = rb->transform()->eulerZ();
    }
}

// ---- joints ----

b2Body* PhysicsWorld::Ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_.CreateBody(&def);
    }
    return ground_;
}

void PhysicsWorld::AddJoint(HingeJoint2D* j) {
    if (j->rt_.world) return;
    j->rt_.world = this;
    joints_.push_back(j);
    MakeJoint(j);
}

void PhysicsWorld::RemoveJoint(HingeJoint2D* j) {
    if (j->rt_.world != this) return;
    if (j->rt_.joint) world_.DestroyJoint(j->rt_.joint);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
    j->rt_ = {};
}

void PhysicsWorld::RebuildJoint(HingeJoint2D* j) {
    if (j->rt_.world != this) return;
    if (j->rt_.joint) world_.DestroyJoint(j->rt_.joint);
    j->rt_.joint = nullptr;
    MakeJoint(j);
}

void PhysicsWorld::MakeJoint(HingeJoint2D* j) {
    j->rt_.pending = true;
    Rigidbody2D* own = j->GetComponent<Rigidbody2D>();
    if (!own) return;  // waits for a body to be added
    Rigidbody2D* other = j->connectedBody_.Get();
    if (other == own) {
        Log::Warning("HingeJoint2D on \"{}\" is connected to its own body; it is left out", j->name());
        return;
    }
    b2Body* bodyB = EnsureBody(own);
    SyncBody(own);
    b2Body* bodyA = other ? EnsureBody(other) : Ground();
    if (other) SyncBody(other);
    Vec2 worldAnchor = own->transform()->TransformPoint(j->anchor_);
    Vec2 connectedWorld;
    if (j->autoConfigure_) {
        connectedWorld = worldAnchor;
        j->connectedAnchor_ = other ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
    } else {
        connectedWorld = other ? other->transform()->TransformPoint(j->connectedAnchor_) : j->connectedAnchor_;
    }
    if (!Finite(worldAnchor) || !Finite(connectedWorld)) {
        Log::Warning("HingeJoint2D on \"{}\" has a non-finite anchor; it is left out", j->name());
        return;
    }
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(ToB2(connectedWorld));
    def.localAnchorB = bodyB->GetLocalPoint(ToB2(worldAnchor));
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableLimit = j->useLimits_;
    def.lowerAngle = std::min(j->limits_.min, j->limits_.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(j->limits_.min, j->limits_.max) * Mathf::Deg2Rad;
    def.collideConnected = j->enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(j);
    j->rt_.joint = world_.CreateJoint(&def);
    j->rt_.pending = false;
}

// ---- the step ----

void PhysicsWorld::SyncTransforms() {
    if (refilter_) {
        refilter_ = false;
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    // A collider moved under another parent may now belong to another body.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (c->transform()->parent() == c->rt_.parentSeen) continue;
        c->rt_.parentSeen = c->transform()->parent();
        if (c->GetComponentInParent<Rigidbody2D>() == c->rt_.rigidbody && c->rt_.body) continue;
        Detach(c);
        Attach(c);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(colliders_[i]);
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->rt_.pending) MakeJoint(joints_[i]);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        ApplyMove(rb, dt);
        rb->rt_.preStepVelocity = FromB2(rb->rt_.body->GetLinearVelocity());
    }
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    solids_.MarkStale();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->rt_.restoreVelocity) continue;
        rb->rt_.restoreVelocity = false;
        rb->rt_.body->SetLinearVelocity(ToB2(rb->rt_.savedVelocity));
        rb->rt_.body->SetAngularVelocity(rb->rt_.savedAngularVelocity);
    }
    WriteBack();
    contacts_.Update(*this);
}

}  // namespace eng
