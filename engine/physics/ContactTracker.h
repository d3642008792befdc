#pragma once
// Which colliders touch, step by step, and the Enter/Stay/Exit callbacks that follow.
//
// Trigger overlaps are found by our own pass, a sweep over the boxes of every collider piece
// (Box2D only pairs shapes when one body is dynamic, but triggers here also meet
// transform-moved colliders without bodies); Box2D is told to leave triggers alone, so there
// is one source of trigger pairs. Solid collisions come from Box2D's touching contacts. Each step's pairs
// are diffed against the previous step's. Within a step the callbacks run in the order
// Enter, Stay, Exit (triggers, then collisions), so an exit has the last word in its step.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

class b2Fixture;

namespace eng {

class Collider2D;
class Component;
class PhysicsWorld;

class ContactTracker {
public:
    // After a physics step: find this step's pairs and run the callbacks.
    void Update(PhysicsWorld& world);
    // A collider left the world (disabled or destroyed): its contacts exit at once, while
    // it is still there to be read by the other side's callbacks.
    void Forget(const Collider2D* collider);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        uint64_t ka = 0, kb = 0;  // collider ids, ka < kb
        Ref<Collider2D> a, b;
        bool entered = false;  // Enter was delivered; only then does an Exit follow
        uint32_t first = 0, count = 0;  // collisions: contact points in points_
        Vec2 relativeVelocity;          // collisions: velocity of b minus a before the step
        bool operator<(const Pair& o) const { return ka < o.ka || (ka == o.ka && kb < o.kb); }
    };
    struct ContactEntry {
        uint64_t ka = 0, kb = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int count = 0;
        ContactPoint2D points[2];  // normals from a to b
    };
    struct Piece {  // one fixture's box, for the trigger sweep
        float minX, maxX, minY, maxY;
        b2Fixture* fixture;
        Collider2D* collider;
        bool trigger;
    };
    struct Scratch {
        std::vector<Ref<Component>> receivers;
        Collision2D collision;
    };

    void FindTriggers(PhysicsWorld& world);
    // This step's trigger pairs found so far (ids, lower first), so a pair of colliders of
    // several pieces each is tested only until one pair of pieces touches.
    void ClearSeen(size_t pieces);
    bool PairSeen(uint64_t ka, uint64_t kb) const;
    void MarkPair(uint64_t ka, uint64_t kb);
    void FindCollisions(PhysicsWorld& world);
    static void Diff(std::vector<Pair>& current, std::vector<Pair>& found, std::vector<Pair>& enters,
                     std::vector<Pair>& stays, std::vector<Pair>& exits);
    void Dispatch(std::vector<Pair>& events, Phase phase, bool collision);
    void Deliver(const Pair& pair, Phase phase, bool collision);
    void CallSide(Collider2D* self, const Ref<Collider2D>& other, Phase phase, bool collision, const Pair& pair,
                  bool selfIsA);
    Pair* FindCurrent(std::vector<Pair>& set, const Pair& key);

    std::vector<Pair> triggers_, collisions_;  // as of the last step
    std::vector<Pair> found_;
    std::vector<Pair> triggerEvents_[3], collisionEvents_[3];  // enter, stay, exit
    std::vector<ContactEntry> entries_;
    std::vector<Piece> pieces_;
    std::vector<std::pair<uint64_t, uint64_t>> seen_;
    size_t seenCount_ = 0;
    std::vector<ContactPoint2D> points_, nextPoints_;
    std::vector<std::unique_ptr<Scratch>> scratch_;  // one per nesting level of callbacks
    size_t depth_ = 0;
};

}  // namespace eng
