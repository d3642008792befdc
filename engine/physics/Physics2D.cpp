/*
 * Answers ray, point, circle and box queries against the current context's PhysicsWorld, and
 * passes settings through to it. A query runs in two stages: CastThrough or QueryThrough walks a
 * tree of bounding boxes for candidates, then a callable object filters each fixture by trigger
 * flag and layer and does the exact shape test. What the callable returns steers the walk, either
 * by shortening the ray or by stopping early. Results are gathered in that object on the stack, so
 * nothing is kept between calls. Non-finite input ends in an empty result or an unchanged setting.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace eng {

namespace {
// Longer rays are cut here: Box2D needs an end point, and the game's world is far smaller.
constexpr float kMaxRayLength = 1e5f;
// Query shapes below Box2D's weld distance are widened to it; a zero-size box is a point test.
constexpr float kMinQueryExtent = b2_linearSlop;

PhysicsWorld& World() { return PhysicsWorld::Current(); }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The pieces a query may hit, by their boxes: when triggers are left out only the solid ones
// are walked, else every piece in Box2D's own tree. hit(fixture, childIndex, input) returns
// the ray's new length as Box2D's ray callbacks do.
template <typename Hit>
void CastThrough(PhysicsWorld& w, const b2RayCastInput& input, Hit& hit) {
    if (!w.queriesHitTriggers) {
        w.solids().RayCast(input, hit);
        return;
    }
    // Walks the broad-phase directly because b2World::RayCast reports only shapes its exact ray
    // test hits, and that test misses a shape the ray starts inside. Here hit gets the raw
    // candidates and can check for that itself.
    struct Walk {
        const b2BroadPhase* broadPhase;
        Hit* hit;
        float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            return (*hit)(proxy->fixture, proxy->childIndex, in);
        }
    } walk{&w.world().GetContactManager().m_broadPhase, &hit};
    walk.broadPhase->RayCast(&walk, input);
}

// visit(fixture) returns false to stop.
template <typename Visit>
void QueryThrough(PhysicsWorld& w, const b2AABB& box, Visit& visit) {
    if (!w.queriesHitTriggers) {
        w.solids().Query(box, visit);
        return;
    }
    struct Walk : b2QueryCallback {
        Visit* visit = nullptr;
        bool ReportFixture(b2Fixture* f) override { return (*visit)(f); }
    } walk;
    walk.visit = &visit;
    w.world().QueryAABB(&walk, box);
}

// Collects colliders whose shapes overlap a query shape (or contain a point).
class OverlapQuery {
public:
    OverlapQuery(PhysicsWorld& world, int mask, bool firstOnly) : world_(world), mask_(mask), firstOnly_(firstOnly) {}
    const b2Shape* shape = nullptr;  // null: point test
    b2Vec2 point;
    Collider2D* first = nullptr;
    std::vector<Collider2D*> found;  // every hit, unless only the first is wanted

    bool operator()(b2Fixture* f) {
        if (!world_.QueryAccepts(f, mask_)) return true;
        // The query shape already holds world coordinates, hence the identity transform on its
        // side. Child 0 is enough because BuildFixtures works with polygons, edges and circles,
        // which have one child each.
        bool hit = shape ? ShapesOverlap(*shape, 0, identity_, *f->GetShape(), 0, f->GetBody()->GetTransform())
                         : f->TestPoint(point);
        if (!hit) return true;
        // Not null here: QueryAccepts has already refused fixtures without a collider.
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!first) first = c;
        if (firstOnly_) return false;
        // A collider made of several fixtures is met once per fixture; one whose three pieces all
        // overlap is still listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return true;
    }

    void Run(const b2AABB& box) {
        // b2Transform's default constructor leaves its values unset, so this must come before the
        // walk.
        identity_.SetIdentity();
        QueryThrough(world_, box, *this);
    }

private:
    PhysicsWorld& world_;
    int mask_;
    bool firstOnly_;
    b2Transform identity_;
};

void OverlapShape(OverlapQuery& q, const b2Shape& shape) {
    q.shape = &shape;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    // This box only picks candidates; the exact overlap test follows for each one.
    shape.ComputeAABB(&box, identity, 0);
    q.Run(box);
}

void PointQuery(OverlapQuery& q, Vec2 point) {
    // Leaves q untouched, so callers return null or an empty list, with no warning logged.
    if (!Finite(point)) return;
    q.point = ToB2(point);
    b2AABB box;
    // A tiny box around the point finds the candidates and TestPoint then decides. Box2D's
    // TestPoint is false for edge shapes, so a point query doesn't find them.
    box.lowerBound = q.point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = q.point + b2Vec2(b2_epsilon, b2_epsilon);
    q.Run(box);
}

bool MakeCircle(Vec2 center, float radius, b2CircleShape* circle) {
    if (!Finite(center) || !std::isfinite(radius)) {
        Log::Warning("OverlapCircle: centre and radius must be finite numbers");
        return false;
    }
    circle->m_p = ToB2(center);
    // The sign is dropped, so a radius of -2 acts as 2, while 0 becomes kMinQueryExtent.
    circle->m_radius = std::max(std::fabs(radius), kMinQueryExtent);
    return true;
}

bool MakeBox(Vec2 center, Vec2 size, float angle, b2PolygonShape* box) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) {
        Log::Warning("OverlapBox: centre, size and angle must be finite numbers");
        return false;
    }
    // SetAsBox takes half extents: a size of (3, -1) gives hx 1.5 and hy 0.5. The minimum applies
    // to each half, so a zero-size box ends up two minimum extents wide.
    float hx = std::max(std::fabs(size.x) * 0.5f, kMinQueryExtent);
    float hy = std::max(std::fabs(size.y) * 0.5f, kMinQueryExtent);
    box->SetAsBox(hx, hy, ToB2(center), angle * Mathf::Deg2Rad);
    return true;
}

}  // namespace

Vec2 Physics2D::gravity() { return FromB2(World().world().GetGravity()); }

void Physics2D::SetGravity(Vec2 g) {
    if (!Finite(g)) {
        Log::Warning("Physics2D gravity must be finite; it stays as it was");
        return;
    }
    World().world().SetGravity(ToB2(g));
}

bool Physics2D::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { World().queriesHitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return World().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { World().queriesStartInColliders = value; }

// Contacts follow at the next SyncTransforms, which refilters the fixtures. Queries ignore this
// table and go by their own layerMask.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

// False for an out-of-range layer, since LayersCollide answers true there.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !World().LayersCollide(layerA, layerB); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D none;
    Vec2 dir = direction.normalized();
    // The direction is checked after normalising, so one that yields zero or NaN gives no hit. An
    // infinite distance, the default, passes and is cut on the next lines.
    if (!Finite(origin) || !Finite(dir) || dir == Vec2{} || std::isnan(distance) || distance <= 0) return none;
    PhysicsWorld& w = World();
    float length = std::min(distance, kMaxRayLength);

    // One walk along the ray does both tests: a shape holding the origin has a box holding it
    // too, so it is met however short the ray has been clipped.
    struct Ray {
        const PhysicsWorld* world = nullptr;
        int mask = 0;
        bool startInColliders = false;
        RaycastHit2D best;
        bool inside = false;

        float operator()(b2Fixture* f, int32 childIndex, const b2RayCastInput& input) {
            // Returning maxFraction unchanged lets the walk go on with the ray at its present
            // length.
            if (!world->QueryAccepts(f, mask)) return input.maxFraction;  // look through it
            // Must precede the exact ray test, which reports no hit for a polygon or circle that
            // holds the start point.
            if (startInColliders && f->TestPoint(input.p1)) {
                best.collider = PhysicsWorld::ColliderOf(f);
                inside = true;
                return 0.0f;  // nothing is nearer than the origin
            }
            b2RayCastOutput output;
            if (!f->RayCast(&output, input, childIndex)) return input.maxFraction;
            // On a tie the first collider met is kept. With a best of 0.3, another hit at 0.3
            // changes nothing and the ray stays clipped there.
            if (best.collider && output.fraction >= best.fraction) return best.fraction;
            best.collider = PhysicsWorld::ColliderOf(f);
            // Fractions are measured along the whole p1 to p2 segment, not the clipped part, so
            // they can be compared with each other and scaled by the full length.
            best.point = FromB2((1.0f - output.fraction) * input.p1 + output.fraction * input.p2);
            best.normal = FromB2(output.normal);
            best.fraction = output.fraction;
            return output.fraction;  // only nearer hits from here on
        }
    } ray;
    ray.world = &w;
    ray.mask = layerMask;
    ray.startInColliders = w.queriesStartInColliders;
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + dir * length);
    input.maxFraction = 1.0f;
    CastThrough(w, input, ray);
    if (ray.inside) {
        // Filled into a fresh result because ray.best may still hold the point, normal and
        // fraction of a hit found before the enclosing collider. The normal faces back along the
        // ray.
        none.collider = ray.best.collider;
        none.point = origin;
        none.normal = -dir;
        return none;
    }
    // With length 100000, a fraction of 0.0005 is a distance of 50. Without a hit the result goes
    // back with its defaults.
    if (ray.best.collider) ray.best.distance = ray.best.fraction * length;
    return ray.best;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    OverlapQuery q(World(), layerMask, true);
    PointQuery(q, point);
    return q.first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    OverlapQuery q(World(), layerMask, false);
    PointQuery(q, point);
    // found is a member of q, not a local itself, so without std::move the vector would be copied.
    return std::move(q.found);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    b2CircleShape circle;
    // A refused shape returns before any walk, as it was never filled in.
    if (!MakeCircle(center, radius, &circle)) return nullptr;
    OverlapQuery q(World(), layerMask, true);
    OverlapShape(q, circle);
    return q.first;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    b2CircleShape circle;
    if (!MakeCircle(center, radius, &circle)) return {};
    OverlapQuery q(World(), layerMask, false);
    OverlapShape(q, circle);
    return std::move(q.found);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    b2PolygonShape box;
    if (!MakeBox(center, size, angle, &box)) return nullptr;
    OverlapQuery q(World(), layerMask, true);
    OverlapShape(q, box);
    return q.first;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    b2PolygonShape box;
    if (!MakeBox(center, size, angle, &box)) return {};
    OverlapQuery q(World(), layerMask, false);
    OverlapShape(q, box);
    return std::move(q.found);
}

void Physics2D::SyncTransforms() { World().SyncTransforms(); }

// Also counts the static bodies made for colliders without a Rigidbody2D, and the ground body once
// a joint has needed it.
int Physics2D::bodyCount() { return World().world().GetBodyCount(); }

}  // namespace eng
