// Collider shapes: their world geometry under scale and rotation, degenerate sizes, and
// keeping up with transforms and bodies.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;
using namespace physics_test;

namespace {
class ColliderTest : public ::testing::Test {
protected:
    Engine engine;
};

void ExpectBounds(const Bounds& b, Vec2 min, Vec2 max) {
    EXPECT_NEAR(b.min().x, min.x, 1e-4f);
    EXPECT_NEAR(b.min().y, min.y, 1e-4f);
    EXPECT_NEAR(b.max().x, max.x, 1e-4f);
    EXPECT_NEAR(b.max().y, max.y, 1e-4f);
}
}  // namespace

TEST_F(ColliderTest, BoundsFollowOffsetScaleAndRotation) {
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject*)> make;
        Vec3 scale;
        float rotation;
        Vec2 min, max;  // object placed at (10, 0)
    };
    // Expected bounds are worked by hand from an object at x = 10. The scaled box is 2 * 2 wide
    // and 1 * 3 high, giving 8 to 12 and -1.5 to 1.5. A quarter turn swaps width and height. A
    // circle cannot become an ellipse, so its radius grows by the larger factor: 0.5 * 4 = 2.
    const Case cases[] = {
        {"box with offset", [](GameObject* go) {
             // The offset puts the centre at x = 11, so a width of 2 spans 10 to 12.
             auto* b = AddBox(go, {2, 1});
             b->SetOffset({1, 0});
             return b;
         }, {1, 1, 1}, 0, {10, -0.5f}, {12, 0.5f}},
        {"box scaled", [](GameObject* go) { return AddBox(go, {2, 1}); }, {2, 3, 1}, 0, {8, -1.5f}, {12, 1.5f}},
        {"box turned a quarter", [](GameObject* go) { return AddBox(go, {2, 1}); }, {1, 1, 1}, 90, {9.5f, -1}, {10.5f, 1}},
        {"box mirrored", [](GameObject* go) {
             // Scale -1 mirrors the offset but keeps the size positive: the centre goes to 9, and
             // a width of 1 spans 8.5 to 9.5.
             auto* b = AddBox(go, {1, 1});
             b->SetOffset({1, 0});
             return b;
         }, {-1, 1, 1}, 0, {8.5f, -0.5f}, {9.5f, 0.5f}},
        {"circle takes the larger scale", [](GameObject* go) { return AddCircle(go, 0.5f); }, {1, 4, 1}, 0, {8, -2}, {12, 2}},
        {"vertical capsule", [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider2D>();
             c->SetSize({1, 3});
             return c;
         }, {1, 1, 1}, 0, {9.5f, -1.5f}, {10.5f, 1.5f}},
        {"horizontal capsule", [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider2D>();
             c->SetSize({3, 1});
             c->SetDirection(CapsuleDirection2D::Horizontal);
             return c;
         }, {2, 1, 1}, 0, {7, -0.5f}, {13, 0.5f}},
        {"concave polygon", [](GameObject* go) {
             auto* p = go->AddComponent<PolygonCollider2D>();
             p->SetPoints({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});
             return p;
         }, {1, 1, 1}, 0, {10, 0}, {12, 2}},
        {"edge", [](GameObject* go) {
             auto* e = go->AddComponent<EdgeCollider2D>();
             e->SetPoints({{-1, 0}, {0, 1}, {1, 0}});
             return e;
         }, {1, 1, 1}, 0, {9, 0}, {11, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeObject("Shape", {10, 0});
        go->transform()->SetLocalScale(c.scale);
        go->transform()->SetLocalRotation(c.rotation);
        Collider2D* collider = c.make(go);
        // No step has run yet: the bounds must already be right from the transform alone.
        ExpectBounds(collider->bounds(), c.min, c.max);
        // The world's fixtures agree with the collider's own geometry.
        FixedSteps(engine, 1);
        // Slightly below the centre: for the concave polygon the centre itself, {11, 1}, is the
        // corner of the notch, where the answer could tip either way. The check asks for
        // agreement, not for a hit, because an edge has no inside.
        Vec2 probe = collider->bounds().center + Vec2{0.01f, -0.3f};
        EXPECT_EQ(collider->OverlapPoint(probe), Physics2D::OverlapPoint(probe) == collider);
        // The shapes share one place, so each must be gone before the next is made, or a query
        // could find the old one. Destroy waits for the end of the frame, hence the Step.
        Destroy(go);
        engine.Step();
    }
}

TEST_F(ColliderTest, ConcavePolygonLeavesItsNotchEmpty) {
    GameObject* go = MakeObject("Crown", {0, 0});
    auto* p = go->AddComponent<PolygonCollider2D>();
    p->SetPoints({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});
    EXPECT_TRUE(p->OverlapPoint({1, 0.5f}));
    // At x = 0.2 the outline's top is at 2 - 0.2 = 1.8, so 1.7 is inside; at x = 1 it dips to 1,
    // which leaves 1.6 in the open.
    EXPECT_TRUE(p->OverlapPoint({0.2f, 1.7f}));
    EXPECT_FALSE(p->OverlapPoint({1, 1.6f})) << "the notch between the two points";
    // Asked without a step in between: world queries pick up a new shape at once.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1.6f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 1.7f}), p);
}

TEST_F(ColliderTest, LongConvexOutlineIsSplitWithoutLosingArea) {
    std::vector<Vec2> ring;  // twelve corners: more than one Box2D polygon takes
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 30.0f * Mathf::Deg2Rad;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    auto* p = MakeObject("Ring", {0, 0})->AddComponent<PolygonCollider2D>();
    p->SetPoints(ring);
    for (int i = 0; i < 12; ++i) {
        // Probes halfway between corners, where the outline comes nearest to the centre, at cos
        // 15° or about 0.966. A distance of 0.9 is inside and 0.9 * 1.2 = 1.08 outside, so a
        // missing piece shows up at its own index.
        float a = (static_cast<float>(i) * 30.0f + 15.0f) * Mathf::Deg2Rad;
        Vec2 nearRim{0.9f * std::cos(a), 0.9f * std::sin(a)};
        EXPECT_EQ(Physics2D::OverlapPoint(nearRim), p) << i;
        EXPECT_EQ(Physics2D::OverlapPoint(nearRim * 1.2f), nullptr) << i;
    }
}

TEST_F(ColliderTest, ClosestPointIsOnTheOutlineOrThePointItselfInside) {
    GameObject* go = MakeObject("Scale", {0, 0});
    auto* box = AddBox(go, {2, 2});
    auto* circle = AddCircle(MakeObject("Bubble", {5, 0}), 1);
    struct Case {
        Collider2D* collider;
        Vec2 from, expected;
    } cases[] = {
        {box, {3, 0}, {1, 0}},
        {box, {3, 3}, {1, 1}},
        {box, {0.5f, -0.2f}, {0.5f, -0.2f}},
        {circle, {5, 4}, {5, 1}},
        {circle, {5.2f, 0.1f}, {5.2f, 0.1f}},
    };
    for (const Case& c : cases) {
        Vec2 p = c.collider->ClosestPoint(c.from);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.from.x << "," << c.from.y;
    }
}

TEST_F(ColliderTest, ZeroScaleOrSizeIsLeftOutWithOneWarningAndComesBack) {
    LogCapture capture;
    const int bodiesBefore = Physics2D::bodyCount();
    GameObject* parasite = MakeObject("Parasite", {0, 0});
    // Without area from the start, in two ways: here through the scale, for the circle below
    // through its radius.
    parasite->transform()->SetLocalScale({0, 0, 1});
    auto* box = AddBox(parasite, {1, 1}, true);
    auto* circle = AddCircle(MakeObject("Dot", {3, 0}), 0);
    auto* rb = parasite->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    FixedSteps(engine, 3);
    EXPECT_EQ(capture.Count("has no area"), 2) << "once per collider, not once per step";
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(box->bounds().size(), Vec2{});
    EXPECT_EQ(box->bounds().center, Vec2{});
    // Both objects keep a body though neither has a shape: the parasite's own Rigidbody2D and one
    // that carries the Dot's collider.
    EXPECT_EQ(Physics2D::bodyCount(), bodiesBefore + 2);

    parasite->transform()->SetLocalScale({1, 1, 1});  // a pulse tween brings it back
    circle->SetRadius(0.5f);
    FixedSteps(engine, 1);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0}), circle);
    // The query below sees the new size without a step. Both colliders have already warned, so the
    // count stays at 2.
    box->SetSize({0, 5});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(capture.Count("has no area"), 2);
}

// A dying fish or a closing door shrinks its collider to nothing on purpose: out of physics,
// but nothing for the log.
TEST_F(ColliderTest, AColliderThatShrinksToNothingLeavesPhysicsWithoutAWarning) {
    LogCapture capture;
    GameObject* door = MakeObject("Door", {0, 0});
    auto* box = AddBox(door, {1, 1});
    auto* circle = AddCircle(MakeObject("Fish", {3, 0}), 0.5f);
    // The colliders must have area when physics first takes them in. One that starts at zero size
    // is warned about, as in the test above; one that had area before is not.
    FixedSteps(engine, 1);
    ASSERT_EQ(Physics2D::OverlapPoint({0.2f, 0}), box);
    door->transform()->SetLocalScale({0, 0, 1});
    circle->transform()->SetLocalScale({0, 0, 1});
    FixedSteps(engine, 2);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 0}));
    EXPECT_EQ(capture.Count("has no area"), 0);
}

TEST_F(ColliderTest, ChildColliderOfABodyMovesWithItAndReshapesWhenMovedWithin) {
    GameObject* fish = MakeObject("Fish", {0, 0});
    auto* rb = fish->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    GameObject* tail = MakeObject("Tail", {2, 0}, fish->transform());
    auto* tailBox = AddBox(tail, {1, 1});
    EXPECT_EQ(tailBox->attachedRigidbody(), rb);
    rb->SetVelocity({0, 1});
    // 50 fixed steps make one second, so a speed of 1 carries the tail up by 1.
    FixedSteps(engine, 50);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), tailBox) << "carried by the body";
    tail->transform()->SetLocalPosition({-2, 0, 0});  // animated inside the fish
    tail->transform()->SetLocalScale({2, 2, 1});
    // One more step lifts the fish to 1.02. The tail, now 2 wide around x = -2, spans -3 to -1;
    // the probe at -2.9 needs the new scale as well as the new position, since at the old size the
    // box would end at -2.5.
    FixedSteps(engine, 1);
    EXPECT_EQ(Physics2D::OverlapPoint({-2.9f, 1.02f}), tailBox);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1.02f}), nullptr);
}

TEST_F(ColliderTest, CollidersMoveToANewBodyAndBackToAHiddenOne) {
    GameObject* go = MakeObject("Bag", {0, 0});
    auto* box = AddBox(go, {1, 1});
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    FixedSteps(engine, 25);
    EXPECT_LT(go->transform()->position().y, -0.5f) << "the collider falls with its new body";
    Destroy(rb);
    // Far shorter than a fixed step, so the body is removed without the box falling further, and
    // the position read next is the one it must keep.
    engine.Step(0.001f);  // gone at the end of this frame, before any further step
    const Vec2 where = go->transform()->position().xy();
    FixedSteps(engine, 25);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(go->transform()->position().xy(), where);
    EXPECT_EQ(Physics2D::OverlapPoint(where), box);
}

TEST_F(ColliderTest, ColliderLeavesABodyWhenItsObjectMovesOutFromUnderIt) {
    GameObject* fish = MakeObject("Fish", {0, 0});
    fish->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* fin = MakeObject("Fin", {0, 0}, fish->transform());
    GameObject* tip = MakeObject("Tip", {0, 0}, fin->transform());
    auto* box = AddBox(tip, {1, 1});
    fish->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    GameObject* reef = MakeObject("Reef", {10, 0});
    // The parent changes above the collider's own object, and the collider still has to let go of
    // the body. Had it stayed with the fish, a second at speed 1 would put it at 0.5 to 1.5, and
    // the query at the origin would miss.
    fin->transform()->SetParent(reef->transform());  // the tip goes along, one level down
    FixedSteps(engine, 50);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box) << "stays where it was put, no longer carried";
}

TEST_F(ColliderTest, InstantiatedCopyGetsItsOwnShapeAndBody) {
    GameObject* original = MakeObject("Fish", {0, 0});
    AddBox(original, {1, 1})->SetOffset({0.5f, 0});
    auto* rb = original->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(3);
    GameObject* copy = Instantiate(original, Vec3{10, 0}, 0);
    auto* copyRb = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(copyRb->mass(), 3.0f);
    copyRb->SetVelocity({1, 0});
    FixedSteps(engine, 50);
    // Exactly 0, not near it: the original's body must not react to the copy's velocity at all.
    EXPECT_EQ(original->transform()->position().x, 0.0f);
    EXPECT_NEAR(copy->transform()->position().x, 11.0f, 1e-3f);
    // The copy is at x = 11 and its offset of 0.5 makes the box span 11 to 12. Without the copied
    // offset it would end at 11.5 and miss 11.9.
    EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 0}), copy->GetComponent<Collider2D>());
}
