#pragma once
// The solid pieces of the world (fixtures of colliders that are not triggers) in a Box2D tree
// of their own, for the queries that leave triggers out: a ray through a shoal of trigger
// fish then walks only the walls, the boat and the rest that can stop it.
//
// Leaves follow their fixtures lazily: whatever moves a body or reshapes a fixture marks the
// tree stale, and the next query first brings every leaf up to its piece where the body is
// now, which is what the query's exact tests read. Leaves of disabled bodies stay in the
// tree and are passed over, as Box2D's own tree has no entries for them.
#include <box2d/box2d.h>

#include <vector>

namespace eng {

class SolidTree {
public:
    // Collider fixtures are of one piece each (circle, polygon, or two-sided edge).
    int32 Add(b2Fixture* fixture);
    void Remove(int32 leaf);
    void MarkStale() { stale_ = true; }

    // Calls hit(fixture, childIndex, input) for every piece on an enabled body whose box the
    // ray crosses; hit returns the ray's new length as Box2D's ray callbacks do.
    template <typename Hit>
    void RayCast(const b2RayCastInput& input, Hit& hit) {
        Refresh();
        struct Walk {
            const SolidTree* self;
            Hit* hit;
            float RayCastCallback(const b2RayCastInput& in, int32 leaf) {
                b2Fixture* f = self->Live(leaf);
                return f ? (*hit)(f, 0, in) : in.maxFraction;
            }
        } walk{this, &hit};
        tree_.RayCast(&walk, input);
    }

    // Calls visit(fixture) for every piece on an enabled body whose box meets box; visit
    // returns false to stop.
    template <typename Visit>
    void Query(const b2AABB& box, Visit& visit) {
        Refresh();
        struct Walk {
            const SolidTree* self;
            Visit* visit;
            bool QueryCallback(int32 leaf) {
                b2Fixture* f = self->Live(leaf);
                return !f || (*visit)(f);
            }
        } walk{this, &visit};
        tree_.Query(&walk, box);
    }

private:
    void Refresh();
    // The leaf's fixture, or null while its body is disabled.
    b2Fixture* Live(int32 leaf) const {
        auto* f = static_cast<b2Fixture*>(tree_.GetUserData(leaf));
        return f->GetBody()->IsEnabled() ? f : nullptr;
    }

    b2DynamicTree tree_;
    std::vector<int32> leaves_;
    bool stale_ = false;
};

}  // namespace eng
