// Ray casts and overlap queries: nearest hit, normals, layer masks, triggers left out.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace eng;
using namespace physics_test;

namespace {
constexpr int kObstacle = 8;
constexpr int kFish = 9;

class QueryTest : public ::testing::Test {
protected:
    Engine engine;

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
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), near->transform());

    RaycastHit2D slanted = Physics2D::Raycast({3, 5}, {0, -2});  // unnormalised, unlimited
    ASSERT_TRUE(slanted);
    EXPECT_NEAR(slanted.point.y, 2.0f, 1e-4f);
    EXPECT_NEAR(slanted.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(slanted.distance, 3.0f, 1e-4f);
}

TEST_F(QueryTest, RaycastFiltersByMaskTriggersAndLength) {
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
    EXPECT_FALSE(Physics2D::Raycast({4, 0}, {1, 0}, 10));
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItAtTheOrigin) {
    GameObject* rock = Wall("Rock", {0, 0}, 0);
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
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast({0, 1}, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
}

TEST_F(QueryTest, RaycastOfNoLengthOrDirectionHitsNothing) {
    Wall("Rock", {1, 0}, 0);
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
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.45f}, {0.5f, 0.2f}, 0, groundMask), ground->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.3f}, {0.5f, 0.2f}, 0, groundMask), nullptr) << "0.1 above the top";
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.45f}, {0.5f, 0.2f}, 0, LayerMask::GetMask("Water")), nullptr)
        << "the trigger is not found";
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.3f}, {0.5f, 0.2f}, 80, groundMask), ground->GetComponent<Collider2D>())
        << "turned upright it reaches down";
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -1}, {1, 1}, 0, Physics2D::AllLayers).size(), 1u);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -1}, {1, 1}, 0, Physics2D::AllLayers).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBox({0, -0.5f}, {0, 0}, 0, groundMask), ground->GetComponent<Collider2D>())
        << "a box of no size still tests its centre";
}

TEST_F(QueryTest, OverlapPointAndCircleTestTheExactShapes) {
    GameObject* coin = MakeObject("Coin", {2, 2});
    AddCircle(coin, 0.5f);
    GameObject* crate = MakeObject("Crate", {4, 2});
    AddBox(crate, {1, 1});
    Collider2D* coinCollider = coin->GetComponent<Collider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({2.3f, 2.3f}), coinCollider);
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, 2.45f}), nullptr) << "inside the circle's box but not the circle";
    EXPECT_EQ(Physics2D::OverlapCircle({3, 2}, 0.45f), nullptr) << "between the two, touching neither";
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 2}, 0.55f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPointAll({4, 2}).size(), 1u);
}

TEST_F(QueryTest, QueriesSeeTransformMovesAfterTheStepOrAnExplicitSync) {
    GameObject* fish = Wall("Fish", {3, 0}, 0);
    fish->transform()->SetPosition(Vec3{3, 10});
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10)) << "still where the last step saw it";
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    fish->transform()->SetPosition(Vec3{3, 0});
    FixedSteps(engine, 1);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}
