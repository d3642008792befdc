#pragma once
// The Box2D world of one engine context and the bookkeeping that ties it to components.
// Physics components register here while enabled and unregister in OnDisable (or when
// destroyed), so the raw pointers below never outlive what they point to. Game code uses
// Physics2D and the components; this class is the engine's side.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ShapeList.h"
#include "engine/physics/SolidTree.h"

namespace eng {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;

class PhysicsWorld : public EngineService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current() { return Engine::Get().Service<PhysicsWorld>(); }

    void OnPhase(LoopPhase phase) override;
    void OnComponentDestroying(Component* component) override;

    // One fixed step: transforms to bodies, simulate, bodies to transforms, callbacks.
    void Step(float dt);
    void SyncTransforms();

    b2World& world() { return world_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    ContactTracker& contacts() { return contacts_; }
    // The pieces of every collider that is not a trigger, for queries that leave triggers out.
    SolidTree& solids() { return solids_; }

    bool queriesHitTriggers = false;
    bool queriesStartInColliders = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;
    // Whether a query with this mask may report the fixture's collider.
    bool QueryAccepts(const b2Fixture* fixture, int layerMask) const;
    static Collider2D* ColliderOf(const b2Fixture* fixture);

    // ---- used by the physics components ----
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void RebuildShapes(Collider2D* c);
    void SetTrigger(Collider2D* c);
    b2Body* EnsureBody(Rigidbody2D* rb);
    void EnableBody(Rigidbody2D* rb);
    void DisableBody(Rigidbody2D* rb);
    void ApplyBodySettings(Rigidbody2D* rb);
    void AddJoint(HingeJoint2D* j);
    void RemoveJoint(HingeJoint2D* j);
    void RebuildJoint(HingeJoint2D* j);

private:
    class Filter : public b2ContactFilter {
    public:
        PhysicsWorld* owner = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    class Goodbyes : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };

    void Attach(Collider2D* c);
    void Detach(Collider2D* c);
    // The collider's pieces join the solid tree, or leave it, as its isTrigger says.
    void MatchSolidLeaves(Collider2D* c);
    void DropSolidLeaves(Collider2D* c);
    // Every move of a body goes through here, so the solid tree hears of it.
    void MoveBody(b2Body* body, const b2Vec2& position, float angle);
    // Rebuilds the fixtures when the collider's frame or shape changed. True when the
    // body's broad-phase entries need refreshing.
    bool BuildFixtures(Collider2D* c, const Affine2& frame, bool force);
    bool FrameOf(const Collider2D* c, Affine2* frame) const;
    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c);
    void DestroyBody(Rigidbody2D* rb);
    void ReattachBelow(Rigidbody2D* rb);
    void MakeJoint(HingeJoint2D* j);
    void ApplyMove(Rigidbody2D* rb, float dt);
    void WriteBack();
    b2Body* Ground();

    b2World world_;
    Filter filter_;
    Goodbyes goodbyes_;
    b2Body* ground_ = nullptr;  // anchor of joints without a connected body
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;  // every Rigidbody2D that has a body
    std::vector<HingeJoint2D*> joints_;
    std::array<uint32_t, 32> ignore_{};  // bit b of ignore_[a]: layers a and b ignore each other
    bool refilter_ = false;
    ShapeList shapes_;
    SolidTree solids_;
    ContactTracker contacts_;
};

}  // namespace eng
