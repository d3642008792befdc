/*
 * Turns the touching colliders of a step into callbacks. Each finder fills found_ with pairs
 * sorted by id, Diff merges that list with the stored set, splits it into three event lists and
 * swaps it in as the new set, and Dispatch then walks the event lists while checking the stored
 * set. Deliver tells both colliders of a pair, and CallSide reaches the components. Callbacks may
 * re-enter through Forget, so the event lists are copies, pairs hold Ref handles, and each nesting
 * level has its own scratch.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace eng {

namespace {
uint64_t KeyOf(const Collider2D* c) { return c->GetInstanceId().key(); }

bool SameKeys(uint64_t ka, uint64_t kb, uint64_t la, uint64_t lb) { return ka == la && kb == lb; }
}  // namespace

void ContactTracker::Update(PhysicsWorld& world) {
    auto& t = triggerEvents_;
    auto& c = collisionEvents_;
    FindTriggers(world);
    Diff(triggers_, found_, t[0], t[1], t[2]);
    // Collisions are read before any callback runs, so both kinds describe the same moment.
    FindCollisions(world);
    // The new pairs index into nextPoints_, so the buffers must change places before any callback
    // reads points_.
    std::swap(points_, nextPoints_);
    Diff(collisions_, found_, c[0], c[1], c[2]);
    Dispatch(t[0], Phase::Enter, false);
    Dispatch(t[1], Phase::Stay, false);
    Dispatch(t[2], Phase::Exit, false);
    Dispatch(c[0], Phase::Enter, true);
    Dispatch(c[1], Phase::Stay, true);
    Dispatch(c[2], Phase::Exit, true);
}

// Fills found_ with one pair for every two colliders that overlap where at least one is a trigger.
// Cheap tests come first, and the exact shape test runs last.
void ContactTracker::FindTriggers(PhysicsWorld& world) {
    // Every piece of every collider in the world, by the left edge of its box; a sweep along
    // x meets each pair of pieces whose boxes overlap exactly once. The boxes are the pieces'
    // own (not the broad-phase's widened ones), so this is the same test as a broad-phase
    // query per trigger followed by a box test, without walking the tree for every trigger.
    pieces_.clear();
    for (Collider2D* c : world.colliders()) {
        b2Body* body = c->rt_.body;
        // A piece without an enabled body has no place in the simulation, so it takes no part in
        // the sweep.
        if (!body || !body->IsEnabled()) continue;
        const bool trigger = c->isTrigger();
        for (b2Fixture* f : c->rt_.fixtures) {
            if (PhysicsWorld::ColliderOf(f) != c) continue;
            const b2AABB& box = f->GetAABB(0);
            pieces_.push_back({box.lowerBound.x, box.upperBound.x, box.lowerBound.y, box.upperBound.y, f, c, trigger});
        }
    }
    // The inner loop below may stop early only because the pieces are in order of minX.
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece& x, const Piece& y) { return x.minX < y.minX; });

    found_.clear();
    ClearSeen(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        // A piece spanning 0 to 2 is compared with one starting at 1.5, but one starting at 3 ends
        // the scan, since all later ones start at 3 or beyond.
        for (size_t j = i + 1; j < pieces_.size() && pieces_[j].minX <= p.maxX; ++j) {
            const Piece& q = pieces_[j];
            if (!p.trigger && !q.trigger) continue;
            if (q.minY > p.maxY || p.minY > q.maxY) continue;
            if (p.collider == q.collider) continue;
            // The trigger asks (of two triggers, the older one), as a query of its own would.
            const bool pAsks = p.trigger && (!q.trigger || KeyOf(p.collider) < KeyOf(q.collider));
            const Piece& self = pAsks ? p : q;
            const Piece& other = pAsks ? q : p;
            Collider2D* a = self.collider;
            Collider2D* b = other.collider;
            if (self.fixture->GetBody() == other.fixture->GetBody()) continue;
            // Colliders of one rigidbody, or below of one object, do not trigger each other.
            if (a->rt_.rigidbody && a->rt_.rigidbody == b->rt_.rigidbody) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (!world.LayersCollide(a->layer(), b->layer())) continue;
            const uint64_t ka = KeyOf(a), kb = KeyOf(b);
            if (PairSeen(std::min(ka, kb), std::max(ka, kb))) continue;  // another piece already touched
            if (!ShapesOverlap(*self.fixture->GetShape(), 0, self.fixture->GetBody()->GetTransform(),
                               *other.fixture->GetShape(), 0, other.fixture->GetBody()->GetTransform()))
                continue;
            // Only touching pairs are marked. A miss must stay unmarked, because other pieces of
            // the same two colliders may still touch.
            MarkPair(std::min(ka, kb), std::max(ka, kb));
            Pair pair;
            const bool selfFirst = ka < kb;
            pair.ka = selfFirst ? ka : kb;
            pair.kb = selfFirst ? kb : ka;
            pair.a = selfFirst ? a : b;
            pair.b = selfFirst ? b : a;
            found_.push_back(pair);
        }
    }
    // The sweep finds pairs in order of position, but Diff and FindCurrent need them in order of
    // id.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Pair& x, const Pair& y) { return SameKeys(x.ka, x.kb, y.ka, y.kb); }),
                 found_.end());
}

namespace {
// Mixes both ids into a slot number. Multiplication carries differences towards the high bits, so
// the slot is taken from the upper half of the product. The mask is the table size minus one,
// which works only for a power of two.
size_t SeenSlot(uint64_t ka, uint64_t kb, size_t mask) {
    const uint64_t h = (ka * 0x9E3779B97F4A7C15ull) ^ (kb + 0x7F4A7C159E3779B9ull + (ka << 6) + (ka >> 2));
    return static_cast<size_t>((h * 0xBF58476D1CE4E5B9ull) >> 32) & mask;
}
}  // namespace

// Empties the table of seen pairs and must run before PairSeen or MarkPair. The size starts at 64
// and doubles until it holds four slots per piece: 16 pieces fit in 64, while 20 need 80 and so
// get 128. The table never shrinks here, which saves reallocating it in later steps.
void ContactTracker::ClearSeen(size_t pieces) {
    size_t want = 64;
    while (want < pieces * 4) want *= 2;
    if (seen_.size() < want) seen_.resize(want);
    // A first id of zero marks a free slot, so the scheme relies on real ids being nonzero.
    std::fill(seen_.begin(), seen_.end(), std::pair<uint64_t, uint64_t>{0, 0});
    seenCount_ = 0;
}

bool ContactTracker::PairSeen(uint64_t ka, uint64_t kb) const {
    const size_t mask = seen_.size() - 1;
    // Linear probing: the search ends at the pair or at the first free slot. It has no other exit,
    // so the table must never be full; MarkPair sees to that.
    for (size_t i = SeenSlot(ka, kb, mask);; i = (i + 1) & mask) {
        if (seen_[i].first == 0) return false;
        if (seen_[i].first == ka && seen_[i].second == kb) return true;
    }
}

void ContactTracker::MarkPair(uint64_t ka, uint64_t kb) {
    // Keeps at least half of the slots free. With 64 slots the 32nd pair still fits, and the 33rd
    // doubles the table to 128. Every pair is inserted again because its slot depends on the mask,
    // and the recursion cannot grow the table a second time, as the old pairs fill at most a
    // quarter of it.
    if ((seenCount_ + 1) * 2 > seen_.size()) {  // more pairs than expected: grow and rehash
        std::vector<std::pair<uint64_t, uint64_t>> old;
        old.swap(seen_);
        seen_.assign(old.size() * 2, {0, 0});
        seenCount_ = 0;
        for (const auto& [a, b] : old)
            if (a != 0) MarkPair(a, b);
    }
    const size_t mask = seen_.size() - 1;
    for (size_t i = SeenSlot(ka, kb, mask);; i = (i + 1) & mask) {
        if (seen_[i].first == ka && seen_[i].second == kb) return;
        if (seen_[i].first == 0) {
            seen_[i] = {ka, kb};
            ++seenCount_;
            return;
        }
    }
}

// Gathers Box2D's contacts, which are per fixture, and merges them into one pair per two
// colliders, with all their contact points in one consecutive run of nextPoints_.
void ContactTracker::FindCollisions(PhysicsWorld& world) {
    entries_.clear();
    for (b2Contact* k = world.world().GetContactList(); k; k = k->GetNext()) {
        // The contact list also holds pairs whose boxes overlap while the shapes themselves do not
        // touch.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;  // a trigger switched on after the contact began
        ContactEntry e;
        e.a = PhysicsWorld::ColliderOf(fa);
        e.b = PhysicsWorld::ColliderOf(fb);
        if (!e.a || !e.b) continue;
        e.ka = KeyOf(e.a);
        e.kb = KeyOf(e.b);
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        Vec2 normal = FromB2(wm.normal);  // from fixture A to fixture B
        // Box2D's order of fixtures is arbitrary here, so the lower id goes first. For ids 9 and 4
        // the colliders swap, and the normal flips to keep pointing from a to b.
        if (e.ka > e.kb) {
            std::swap(e.a, e.b);
            std::swap(e.ka, e.kb);
            normal = -normal;
        }
        e.count = std::min(k->GetManifold()->pointCount, 2);
        for (int i = 0; i < e.count; ++i) e.points[i] = {FromB2(wm.points[i]), normal, wm.separations[i]};
        entries_.push_back(e);
    }
    // Brings contacts of the same two colliders next to each other for the merge below, and leaves
    // found_ sorted for Diff.
    std::sort(entries_.begin(), entries_.end(), [](const ContactEntry& x, const ContactEntry& y) {
        return x.ka < y.ka || (x.ka == y.ka && x.kb < y.kb);
    });
    auto velocityOf = [](const Collider2D* c) {
        const Rigidbody2D* rb = c->rt_.rigidbody;
        // A collider without a rigidbody counts as standing still, even if its transform is being
        // moved.
        return rb ? rb->rt_.preStepVelocity : Vec2{};
    };
    found_.clear();
    nextPoints_.clear();
    for (size_t i = 0; i < entries_.size();) {
        const ContactEntry& head = entries_[i];
        Pair p;
        p.ka = head.ka;
        p.kb = head.kb;
        p.a = head.a;
        p.b = head.b;
        p.first = static_cast<uint32_t>(nextPoints_.size());
        p.relativeVelocity = velocityOf(head.b) - velocityOf(head.a);
        // This loop advances i for the outer one. Two contacts with 2 and 1 points become one pair
        // with a count of 3.
        for (; i < entries_.size() && SameKeys(entries_[i].ka, entries_[i].kb, head.ka, head.kb); ++i)
            for (int n = 0; n < entries_[i].count; ++n) nextPoints_.push_back(entries_[i].points[n]);
        p.count = static_cast<uint32_t>(nextPoints_.size()) - p.first;
        found_.push_back(p);
    }
}

// Merges two lists sorted by id in a single pass. If current holds pairs 1 and 2 and found holds 2
// and 3, then 1 exits, 2 stays and 3 enters. Both inputs must be sorted and free of duplicates, or
// a pair would be reported wrongly.
void ContactTracker::Diff(std::vector<Pair>& current, std::vector<Pair>& found, std::vector<Pair>& enters,
                          std::vector<Pair>& stays, std::vector<Pair>& exits) {
    enters.clear();
    stays.clear();
    exits.clear();
    size_t i = 0, j = 0;
    while (i < current.size() || j < found.size()) {
        if (j == found.size() || (i < current.size() && current[i] < found[j])) {
            exits.push_back(current[i++]);
        } else if (i == current.size() || found[j] < current[i]) {
            enters.push_back(found[j++]);
        } else {
            // The fresh pair is kept for its new points and velocity, but it must inherit this
            // flag before being copied into stays, or its later Exit would be lost.
            found[j].entered = current[i].entered;
            stays.push_back(found[j]);
            ++i;
            ++j;
        }
    }
    // The old set ends up in found, where the next finder clears it.
    current.swap(found);
}

ContactTracker::Pair* ContactTracker::FindCurrent(std::vector<Pair>& set, const Pair& key) {
    // The binary search works because Diff stores sorted sets and Forget removes pairs without
    // reordering the rest. The pointer is good only until the set changes, so callers must finish
    // with it before running callbacks.
    auto it = std::lower_bound(set.begin(), set.end(), key);
    if (it == set.end() || !SameKeys(it->ka, it->kb, key.ka, key.kb)) return nullptr;
    return &*it;
}

void ContactTracker::Dispatch(std::vector<Pair>& events, Phase phase, bool collision) {
    for (const Pair& e : events) {
        if (phase == Phase::Exit) {
            if (!e.entered) continue;
        } else {
            // A callback earlier in this step may have disabled one of the two.
            Pair* live = FindCurrent(collision ? collisions_ : triggers_, e);
            if (!live) continue;
            // The flag is set before delivery. If the Enter callback disables one of the
            // colliders, Forget then sees that an Exit is due.
            if (phase == Phase::Enter)
                live->entered = true;
            else if (!live->entered)
                continue;
        }
        Deliver(e, phase, collision);
    }
}

void ContactTracker::Forget(const Collider2D* collider) {
    const uint64_t key = KeyOf(collider);
    // Pairs leave both sets before any callback runs, so a nested Forget cannot deliver the same
    // Exit again, and Dispatch no longer finds them. The list is local because such nested calls
    // would overwrite a shared one.
    std::vector<Pair> gone[2];
    auto extract = [key](std::vector<Pair>& set, std::vector<Pair>& out) {
        size_t kept = 0;
        for (size_t r = 0; r < set.size(); ++r) {
            if (set[r].ka == key || set[r].kb == key) {
                out.push_back(set[r]);
            } else {
                if (kept != r) set[kept] = set[r];
                ++kept;
            }
        }
        set.resize(kept);
    };
    extract(triggers_, gone[0]);
    extract(collisions_, gone[1]);
    for (int kind = 0; kind < 2; ++kind)
        for (const Pair& p : gone[kind])
            if (p.entered) Deliver(p, Phase::Exit, kind == 1);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase, bool collision) {
    Collider2D* a = pair.a.Get();
    if (!a || !pair.b) return;
    CallSide(a, pair.b, phase, collision, pair, true);
    // Both handles are checked again, as the callbacks of the first side may have destroyed either
    // collider.
    if (Collider2D* b = pair.b.Get(); b && pair.a) CallSide(b, pair.a, phase, collision, pair, false);
}

void ContactTracker::CallSide(Collider2D* self, const Ref<Collider2D>& otherRef, Phase phase, bool collision,
                              const Pair& pair, bool selfIsA) {
    // A callback can lead back here through Forget, and the outer call must keep its receivers and
    // collision data. Scratch objects sit behind pointers, so growing the vector leaves the
    // reference s valid.
    if (depth_ == scratch_.size()) scratch_.push_back(std::make_unique<Scratch>());
    Scratch& s = *scratch_[depth_++];
    // The collider's object hears of it, and so does its body's object when that is a parent.
    GameObject* go = self->gameObject();
    Rigidbody2D* rb = self->attachedRigidbody();
    // Receivers are collected up front as handles, since callbacks may add or remove components
    // while the loop below runs.
    s.receivers.clear();
    for (const auto& c : go->components()) s.receivers.emplace_back(c.get());
    if (rb && rb->gameObject() != go)
        for (const auto& c : rb->gameObject()->components()) s.receivers.emplace_back(c.get());
    Collider2D* other = otherRef.Get();
    if (collision) {
        Collision2D& col = s.collision;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = rb;
        // Stored as b minus a. With a moving at 3 and b at 1 along x, a is told -2 and b is told
        // 2.
        col.relativeVelocity = selfIsA ? pair.relativeVelocity : -pair.relativeVelocity;
        col.contacts.clear();
        // An exiting pair still carries indices into an earlier step's points, so they must not be
        // used.
        if (phase != Phase::Exit)
            for (uint32_t k = pair.first; k < pair.first + pair.count && k < points_.size(); ++k) {
                ContactPoint2D cp = points_[k];
                if (selfIsA) cp.normal = -cp.normal;  // stored from a to b; the receiver wants b to a
                col.contacts.push_back(cp);
            }
    }
    const Ref<Collider2D> selfRef = self;
    for (const Ref<Component>& r : s.receivers) {
        Component* c = r.Get();
        // An earlier callback may have destroyed or disabled this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        // Leaves the loop rather than the method, so that depth_ is still lowered below.
        if (!selfRef || !otherRef) break;  // destroyed at once by an earlier callback
        if (collision) {
            switch (phase) {
                case Phase::Enter: c->OnCollisionEnter2D(s.collision); break;
                case Phase::Stay: c->OnCollisionStay2D(s.collision); break;
                case Phase::Exit: c->OnCollisionExit2D(s.collision); break;
            }
        } else {
            switch (phase) {
                case Phase::Enter: c->OnTriggerEnter2D(other); break;
                case Phase::Stay: c->OnTriggerStay2D(other); break;
                case Phase::Exit: c->OnTriggerExit2D(other); break;
            }
        }
    }
    --depth_;
}

}  // namespace eng
