// Ray casts and overlap queries: nearest hit, normals, layer masks, triggers left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

using namespace eng;
using namespace physics_test;

namespace {
// These are layer numbers, not masks; a query takes them shifted, so layer 8 becomes 1 << 8 = 256.
constexpr int kObstacle = 8;
constexpr int kFish = 9;

class QueryTest : public ::testing::Test {
protected:
    Engine engine;

    // The box is 1 wide and 4 high around its centre, so a level ray from the left meets it 0.5
    // before at.x, and a ray from above meets it at at.y + 2.
    GameObject* Wall(const char* name, Vec2 at, int layer, bool trigger = false) {
        GameObject* go = MakeObject(name, at);
        go->SetLayer(layer);
        AddBox(go, {1, 4}, trigger);
        return go;
    }
};
}  // namespace

TEST_F(QueryTest, RaycastHitsTheNearestColliderWithItsSurfaceNormal) {
    GameObject* near = Wall("Near", {3, 0}, 0);
    Wall("Far", {6, 0}, 0);
    // The near wall's left face is at 3 - 0.5 = 2.5. The fraction is measured against the ray's
    // length: 2.5 / 10 = 0.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), near->transform());

    // The direction has length 2, yet the distance comes back in world units: from y = 5 down to
    // the wall's top at y = 2 is 3, not 1.5.
    RaycastHit2D slanted = Physics2D::Raycast({3, 5}, {0, -2});  // unnormalised, unlimited
    ASSERT_TRUE(slanted);
    EXPECT_NEAR(slanted.point.y, 2.0f, 1e-4f);
    EXPECT_NEAR(slanted.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(slanted.distance, 3.0f, 1e-4f);
}

TEST_F(QueryTest, RaycastFiltersByMaskTriggersAndLength) {
    // The walls' left faces stand at 1.5, 2.5 and 4.5 along the ray, so each filter that drops a
    // wall reveals the next one. The "too short" length of 4.4 ends 0.1 before the rock.
    Wall("Trigger", {2, 0}, kObstacle, true);
    Wall("Fish", {3, 0}, kFish);
    GameObject* rock = Wall("Rock", {5, 0}, kObstacle);
    struct Case {
        const char* name;
        int mask;
        float length;
        bool hitTriggers;
        const char* expected;  // null: nothing
    } cases[] = {
        {"everything but triggers", Physics2D::AllLayers, 10, false, "Fish"},
        {"obstacles only", 1 << kObstacle, 10, false, "Rock"},
        {"obstacles, triggers included", 1 << kObstacle, 10, true, "Trigger"},
        {"too short", 1 << kObstacle, 4.4f, false, nullptr},
        {"no layers", 0, 10, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::SetQueriesHitTriggers(c.hitTriggers);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.length, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    }
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::queriesHitTriggers());
    rock->SetLayer(2);  // "Ignore Raycast" is left out of the default mask
    // The ray starts at x = 4, past the fish's right side at 3.5, so the rock is the one solid
    // wall ahead and its layer alone decides the result.
    EXPECT_FALSE(Physics2D::Raycast({4, 0}, {1, 0}, 10));
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItAtTheOrigin) {
    GameObject* rock = Wall("Rock", {0, 0}, 0);
    // The origin (0, 1) lies within the rock, which spans y from -2 to 2. There is no surface to
    // take a normal from, so the hit reports the reverse of the ray's direction.
    RaycastHit2D hit = Physics2D::Raycast({0, 1}, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), rock);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.normal, (Vec2{0, 1}));
    // A solid further along changes nothing, and a trigger around the origin is looked through.
    Wall("Far", {0, -3}, 0);
    GameObject* mist = MakeObject("Mist", {0, 1});
    AddBox(mist, {4, 4}, true);
    hit = Physics2D::Raycast({0, 1}, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), rock);
    EXPECT_EQ(hit.distance, 0.0f);
    // With this off, the rock around the origin is skipped as well. The ray goes on to the top of
    // "Far" at y = -3 + 2 = -1, a distance of 2 and so within its length of 5.
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast({0, 1}, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
}

TEST_F(QueryTest, RaycastOfNoLengthOrDirectionHitsNothing) {
    Wall("Rock", {1, 0}, 0);
    // The four calls cover a direction that cannot be normalised, a zero length, a negative length
    // and an origin that is not a number. Each has to give an empty hit even though the rock lies
    // in the way of a proper ray.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 5));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -3));
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}, 5));
}

TEST_F(QueryTest, OverlapBoxFindsGroundOnItsLayersOnly) {
    // The walker's ground check: a small box under the feet.
    GameObject* ground = MakeObject("Ground", {0, -1});
    ground->SetLayer(kObstacle);
    AddBox(ground, {10, 1});
    GameObject* water = MakeObject("Water", {0, -1});
    water->SetLayer(4);
    AddBox(water, {10, 1}, true);
    const int groundMask = 1 << kObstacle;
    // The ground's top is at y = -0.5. This box spans y from -0.55 to -0.35 and so dips 0.05 into
    // it, while the next one, raised to -0.3, has its bottom at -0.4.
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.45f}, {0.5f, 0.2f}, 0, groundMask), ground->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.3f}, {0.5f, 0.2f}, 0, groundMask), nullptr) << "0.1 above the top";
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.45f}, {0.5f, 0.2f}, 0, LayerMask::GetMask("Water")), nullptr)
        << "the trigger is not found";
    // At 80 degrees the box's half height grows to 0.25 * sin 80 + 0.1 * cos 80, about 0.26, so
    // its lowest corner is near y = -0.56, below the ground's top.
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.3f}, {0.5f, 0.2f}, 80, groundMask), ground->GetComponent<Collider2D>())
        << "turned upright it reaches down";
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -1}, {1, 1}, 0, Physics2D::AllLayers).size(), 1u);
    // Ground and water fill the same area, so the count rises from 1 to 2 purely because the
    // water's trigger is now let through.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -1}, {1, 1}, 0, Physics2D::AllLayers).size(), 2u);
    // The centre sits exactly on the ground's top edge, which counts as touching. Triggers are
    // still on here, but the mask keeps the water out.
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.5f}, {0, 0}, 0, groundMask), ground->GetComponent<Collider2D>())
        << "a box of no size still tests its centre";
}

TEST_F(QueryTest, OverlapPointAndCircleTestTheExactShapes) {
    GameObject* coin = MakeObject("Coin", {2, 2});
    AddCircle(coin, 0.5f);
    GameObject* crate = MakeObject("Crate", {4, 2});
    AddBox(crate, {1, 1});
    Collider2D* coinCollider = coin->GetComponent<Collider2D>();
    // This point is 0.3 off the centre on both axes, about 0.42 away and inside the radius of 0.5.
    // At 0.45 on both axes the distance is about 0.64, although each offset by itself is below
    // 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({2.3f, 2.3f}), coinCollider);
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, 2.45f}), nullptr) << "inside the circle's box but not the circle";
    // The coin ends at x = 2.5 and the crate begins at x = 3.5, so both are 0.5 from the circle's
    // centre: a radius of 0.45 misses both and 0.55 reaches both.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 2}, 0.45f), nullptr) << "between the two, touching neither";
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 2}, 0.55f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPointAll({4, 2}).size(), 1u);
}

TEST_F(QueryTest, QueriesSeeTransformMovesAfterTheStepOrAnExplicitSync) {
    GameObject* fish = Wall("Fish", {3, 0}, 0);
    // No step has run yet: a collider can be found as soon as it is added, and it is later
    // transform changes that wait for a step or a sync.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    fish->transform()->SetPosition(Vec3{3, 10});
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10)) << "still where the last step saw it";
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    fish->transform()->SetPosition(Vec3{3, 0});
    FixedSteps(engine, 1);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(QueryTest, RaycastFiltersFollowRunTimeChangesAtOnce) {
    // The gate is a trigger from the moment it joins the world.
    GameObject* gate = MakeObject("Gate", {2, 0});
    gate->SetLayer(kObstacle);
    gate->SetActive(false);
    Collider2D* gateCollider = AddBox(gate, {1, 4}, true);
    gate->SetActive(true);
    GameObject* rock = Wall("Rock", {5, 0}, kObstacle);
    // The rows build on each other: each change is made to the world the rows before it left
    // behind, so their order matters. The gate stands in front of the rock, so "Gate" means it was
    // accepted and "Rock" that it was passed over. No step or sync runs between a change and its
    // ray.
    struct Change {
        const char* what;
        std::function<void()> apply;
        const char* expected;  // null: nothing
    } changes[] = {
        {"a trigger is looked through", [] {}, "Rock"},
        {"it turns solid", [&] { gateCollider->SetIsTrigger(false); }, "Gate"},
        {"it leaves the mask's layers", [&] { gate->SetLayer(kFish); }, "Rock"},
        {"it comes back", [&] { gate->SetLayer(kObstacle); }, "Gate"},
        {"its collider is disabled", [&] { gateCollider->SetEnabled(false); }, "Rock"},
        {"and enabled", [&] { gateCollider->SetEnabled(true); }, "Gate"},
        {"its object is made inactive", [&] { gate->SetActive(false); }, "Rock"},
        {"and active", [&] { gate->SetActive(true); }, "Gate"},
        {"both turn triggers", [&] {
             // With no solid left on the obstacle layer the ray finds nothing, which lets the next
             // row show the effect of the query setting alone.
             gateCollider->SetIsTrigger(true);
             rock->GetComponent<Collider2D>()->SetIsTrigger(true);
         }, nullptr},
        {"queries hit triggers", [] { Physics2D::SetQueriesHitTriggers(true); }, "Gate"},
        {"the trigger leaves the mask's layers", [&] { gate->SetLayer(kFish); }, "Rock"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << kObstacle);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    }
}

namespace {
// What a query may report, found by testing every piece of every enabled body in the world.
struct Reference {
    // A collider made of several pieces can appear here more than once, which does no harm because
    // the list is only searched for membership.
    std::vector<Collider2D*> inside;   // pieces holding the ray's origin
    // Several colliders can tie for the smallest fraction, and a ray cast may report whichever of
    // them it meets first.
    std::vector<Collider2D*> nearest;  // colliders hit at the smallest fraction
    // Larger than any fraction on the ray, which ends at 1, so the first hit always replaces it.
    float fraction = 2;

    static Reference Ray(Vec2 from, Vec2 to, int mask) {
        PhysicsWorld& w = PhysicsWorld::Current();
        Reference r;
        b2RayCastInput input{ToB2(from), ToB2(to), 1.0f};
        for (b2Body* b = w.world().GetBodyList(); b; b = b->GetNext()) {
            // A disabled body stays in Box2D's body list with its fixtures, so it has to be
            // skipped by hand.
            if (!b->IsEnabled()) continue;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                // The filter is the engine's own, so this reference checks the search for
                // candidates, not the filter rules. Those are pinned down by the tests with fixed
                // expectations.
                if (!w.QueryAccepts(f, mask)) continue;
                Collider2D* c = PhysicsWorld::ColliderOf(f);
                if (w.queriesStartInColliders && f->TestPoint(input.p1)) r.inside.push_back(c);
                b2RayCastOutput out;
                // Farther hits are dropped, a nearer one empties the list and an equal one joins
                // it. Fractions 0.5, 0.3, 0.3 leave the two colliders at 0.3.
                if (!f->RayCast(&out, input, 0) || out.fraction > r.fraction) continue;
                if (out.fraction < r.fraction) r.nearest.clear();
                r.fraction = out.fraction;
                r.nearest.push_back(c);
            }
        }
        return r;
    }

    static std::vector<Collider2D*> Point(Vec2 point, int mask) {
        PhysicsWorld& w = PhysicsWorld::Current();
        std::vector<Collider2D*> found;
        for (b2Body* b = w.world().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (b->IsEnabled() && w.QueryAccepts(f, mask) && f->TestPoint(ToB2(point)))
                    found.push_back(PhysicsWorld::ColliderOf(f));
        // Sorting by address brings a collider's repeated pieces together for unique to remove,
        // and gives an order that can be compared with the query's own sorted result.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }
};

bool Holds(const std::vector<Collider2D*>& set, const Collider2D* c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}
}  // namespace

// A crowd of colliders on bodies of every kind, changed at random between the queries (layer,
// trigger, enabled, active, simulated, moved, resized, body type; bodies sent off somewhere
// new; then a step, a sync or nothing): rays and point tests across the whole area, and from
// random places, find what a test of every piece in the world finds.
TEST_F(QueryTest, QueriesFindWhatATestOfEveryPieceFinds) {
    // The fixed seed repeats the same sequence with the same standard library. What the
    // distributions make of it can differ between libraries, so a failing round number need not
    // carry over to another platform.
    std::mt19937 rng(11);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    // The distribution includes both ends, hence n - 1: pick(3) gives 0, 1 or 2.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto somewhere = [&] { return Vec2{uniform(-8, 8), uniform(-8, 8)}; };
    const int layers[] = {0, kObstacle, kFish};
    // The last mask accepts no layer, so rays and point tests using it must come back empty.
    const int masks[] = {Physics2D::AllLayers, Physics2D::DefaultRaycastLayers, 1 << kObstacle,
                         (1 << kObstacle) | (1 << kFish), 0};

    struct Thing {
        GameObject* go;
        Collider2D* collider;
        Rigidbody2D* body;  // null: the collider's own hidden body
    };
    std::vector<Thing> things;
    for (int i = 0; i < 40; ++i) {
        GameObject* go = MakeObject("Thing", somewhere());
        go->SetActive(false);  // built whole before it joins the world, as a loaded object is
        go->transform()->SetEulerZ(uniform(0, 90));
        go->SetLayer(layers[pick(3)]);
        Rigidbody2D* body = nullptr;
        // Kind 0 leaves the object without a Rigidbody2D, so bodiless colliders are mixed in with
        // dynamic and kinematic ones.
        if (int kind = pick(3); kind > 0) {
            body = go->AddComponent<Rigidbody2D>();
            body->SetBodyType(kind == 1 ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
        }
        const bool trigger = pick(3) == 0;
        Collider2D* collider = pick(2) ? static_cast<Collider2D*>(AddBox(go, {uniform(0.3f, 3), uniform(0.3f, 3)}, trigger))
                                       : AddCircle(go, uniform(0.2f, 1.5f), trigger);
        go->SetActive(true);
        things.push_back({go, collider, body});
    }

    // Compares one ray, and a point test at its origin, with the full scan. Pieces around the
    // origin come first, then the nearest surface, then no hit at all. A failed ASSERT_TRUE leaves
    // just this lambda, so the loops that call it carry on.
    auto check = [&](Vec2 from, Vec2 dir, float length, int mask) {
        const Reference want = Reference::Ray(from, from + dir.normalized() * length, mask);  // as Raycast ends it
        const RaycastHit2D hit = Physics2D::Raycast(from, dir, length, mask);
        if (!want.inside.empty()) {
            ASSERT_TRUE(hit);
            // Which of several overlapping colliders is reported is not fixed, so any one of them
            // is accepted.
            EXPECT_TRUE(Holds(want.inside, hit.collider));
            EXPECT_EQ(hit.distance, 0.0f);
        } else if (!want.nearest.empty()) {
            ASSERT_TRUE(hit);
            EXPECT_TRUE(Holds(want.nearest, hit.collider));
            EXPECT_FLOAT_EQ(hit.fraction, want.fraction);
        } else {
            EXPECT_FALSE(hit);
        }
        std::vector<Collider2D*> found = Physics2D::OverlapPointAll(from, mask);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, Reference::Point(from, mask));
    };

    for (int round = 0; round < 100; ++round) {
        // Ten times the offset per second covers a fifth of the way in one 0.02 step: a target 5
        // units off gives a speed of 50 and a move of 1.
        for (Thing& t : things)  // far enough in a step or two to leave any box Box2D keeps
            if (t.body) t.body->SetVelocity((somewhere() - t.go->transform()->position().xy()) * 10.0f);
        // Makes zero to four changes. The same thing may be drawn twice, so changes can pile up on
        // one object or cancel out.
        for (int n = pick(5); n > 0; --n) {
            Thing& t = things[static_cast<size_t>(pick(static_cast<int>(things.size())))];
            // Draws 0 to 8. Moves own two of the nine numbers and so come up twice as often as the
            // other changes, and the default branch stands for 8.
            switch (pick(9)) {
                case 0: t.go->SetLayer(layers[pick(3)]); break;
                case 1: t.collider->SetIsTrigger(!t.collider->isTrigger()); break;
                case 2: t.collider->SetEnabled(!t.collider->enabled()); break;
                case 3: t.go->SetActive(!t.go->activeSelf()); break;
                case 4:
                case 5: t.go->transform()->SetPosition(somewhere()); break;
                case 6:
                    // Each thing has either a box or a circle, so just one of the two casts
                    // succeeds.
                    if (auto* box = dynamic_cast<BoxCollider2D*>(t.collider)) box->SetSize({uniform(0.3f, 3), uniform(0.3f, 3)});
                    if (auto* circle = dynamic_cast<CircleCollider2D*>(t.collider)) circle->SetRadius(uniform(0.2f, 1.5f));
                    break;
                case 7:
                    if (t.body) t.body->SetSimulated(!t.body->simulated());
                    break;
                default:
                    // The cast relies on the body types being numbered 0 to 2.
                    if (t.body) t.body->SetBodyType(static_cast<RigidbodyType2D>(pick(3)));
                    break;
            }
        }
        // Leaving the world unsynced still gives a fair comparison, because the reference reads
        // the bodies in the Box2D world and not the transforms.
        switch (pick(3)) {
            case 0: FixedSteps(engine, 1 + pick(2)); break;
            case 1: Physics2D::SyncTransforms(); break;
            default: break;  // queries still see the world as of the last step
        }
        Physics2D::SetQueriesStartInColliders(pick(4) != 0);

        // Both settings are tried on the same unchanged world, so a difference between them comes
        // from the trigger filter.
        for (bool hitTriggers : {false, true}) {
            SCOPED_TRACE(testing::Message() << "round " << round << (hitTriggers ? ", triggers hit" : ""));
            Physics2D::SetQueriesHitTriggers(hitTriggers);
            // The lines run from -10 to 10 in steps of 0.5. Masks repeat every 5 lines and lengths
            // every 3, so the 41 lines cover all 15 combinations. Length 24 crosses from -12 to
            // 12, while 8 stops at -4.
            for (int i = 0; i <= 40; ++i) {  // across the whole area, four ways
                const float at = -10.0f + 0.5f * static_cast<float>(i);
                const int mask = masks[i % 5];
                const float length = i % 3 ? 24.0f : 8.0f;
                check({-12, at}, {1, 0}, length, mask);
                check({12, at}, {-1, 0}, length, mask);
                check({at, -12}, {0, 1}, length, mask);
                check({at, 12}, {0, -1}, length, mask);
            }
            for (int i = 0; i < 20; ++i) {
                const float angle = uniform(0, 2 * Mathf::PI);
                check(somewhere(), {std::cos(angle), std::sin(angle)}, uniform(0.5f, 20), masks[pick(5)]);
            }
        }
        // Failures do not end the loops by themselves. Stopping after the first bad round keeps
        // the report short and close to the change that caused it.
        if (HasFailure()) break;
    }
}
