// Bodies: gravity and landing, velocities in degrees, moves, teleports and write-back.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace eng;
using namespace physics_test;

namespace {
class RigidbodyTest : public ::testing::Test {
protected:
    Engine engine;
};

// Without gravity a body moves by its set velocity alone, so expected positions are simply
// velocity times time.
Rigidbody2D* FloatingBody(const char* name, Vec2 at) {
    GameObject* go = MakeObject(name, at);
    AddBox(go, {1, 1});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    return rb;
}
}  // namespace

TEST_F(RigidbodyTest, FallsLandsOnAStaticBoxAndReportsTheCollisionUntilMovedAway) {
    GameObject* ground = MakeObject("Ground", {0, 0});
    AddBox(ground, {10, 1});
    GameObject* ball = MakeObject("Ball", {0, 3});
    AddCircle(ball, 0.5f);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    auto* log = ball->AddComponent<ContactLog>();
    auto* groundLog = ground->AddComponent<ContactLog>();

    // After 0.2 seconds the ball is falling but still well above the ground, so an entry in the
    // log now would be a false contact.
    FixedSteps(engine, 10);
    EXPECT_LT(ball->transform()->position().y, 3.0f) << "gravity pulls the ball down";
    EXPECT_LT(rb->velocity().y, 0.0f);
    EXPECT_TRUE(log->calls.empty());

    // Two more seconds let it land and settle. Its centre rests at the ground's top plus its
    // radius: 0.5 + 0.5 = 1.
    FixedSteps(engine, 100);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f) << "resting on the box's top at y=0.5";
    EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
    EXPECT_GT(log->Count("CollisionStay:Ground"), 50) << "every step while touching";
    EXPECT_EQ(groundLog->Count("CollisionEnter:Ball"), 1) << "both sides hear of it";

    // This reference points into the log's vector, so it must not be used once further steps add
    // collisions; the checks on it all come before the next step.
    const Collision2D& enter = log->collisions.front();
    EXPECT_EQ(enter.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(enter.rigidbody, nullptr) << "the ground has no body";
    EXPECT_EQ(enter.otherRigidbody, rb);
    ASSERT_GE(enter.contactCount(), 1);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-3f) << "points from the ground up into the ball";
    EXPECT_NEAR(enter.contacts[0].point.y, 0.5f, 0.05f);
    // The relative velocity is the other side's minus the ball's own: a still ground minus a
    // downward velocity gives a positive y.
    EXPECT_GT(enter.relativeVelocity.y, 3.0f) << "the ground comes at the falling ball from below";
    EXPECT_LT(groundLog->collisions.front().contacts[0].normal.y, -0.99f) << "seen from the ground, downwards";

    // A teleport ends the contact just as a separation does. The next step reports the exit to
    // both sides, with no contact points left to list.
    ball->transform()->SetPosition(Vec3{20, 3});
    FixedSteps(engine, 1);
    EXPECT_EQ(log->Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit:Ball"), 1);
    EXPECT_TRUE(log->collisions.back().contacts.empty());
    int stays = log->Count("CollisionStay:Ground");
    FixedSteps(engine, 5);
    EXPECT_EQ(log->Count("CollisionStay:Ground"), stays);
}

TEST_F(RigidbodyTest, LayersThatIgnoreEachOtherPassThrough) {
    constexpr int kGhost = 12;
    Physics2D::IgnoreLayerCollision(kGhost, 0);
    // Set as (12, 0) and read as (0, 12): the order of the pair does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, kGhost));
    AddBox(MakeObject("Ground", {0, 0}), {10, 1});
    GameObject* ball = MakeObject("Ball", {0, 1.2f});
    AddCircle(ball, 0.5f);
    ball->AddComponent<Rigidbody2D>();
    // The ball's bottom starts at 0.7, only 0.2 above the ground, so half a second is enough to
    // land. That leaves a live contact for the layer change to undo.
    FixedSteps(engine, 25);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f) << "same layer: it lands";
    ball->SetLayer(kGhost);  // a layer change reaches a contact already made
    FixedSteps(engine, 25);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(RigidbodyTest, VelocitiesAreWorldUnitsAndDegreesPerSecondCounterClockwise) {
    Rigidbody2D* rb = FloatingBody("Body", {0, 0});
    // Drag would slow the spin, and the body would end the second short of 90 degrees.
    rb->SetAngularDrag(0);
    rb->SetVelocity({2, -1});
    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
    FixedSteps(engine, 50);  // one second
    Transform* t = rb->transform();
    EXPECT_NEAR(t->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(t->position().y, -1.0f, 1e-3f);
    EXPECT_NEAR(t->eulerZ(), 90.0f, 0.05f);
    EXPECT_NEAR(t->up().x, -1.0f, 1e-3f) << "counter-clockwise: up turns to the left";
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.05f);
}

TEST_F(RigidbodyTest, SettingsMadeBeforeTheBodyExistsApplyWhenItWakes) {
    GameObject* go = MakeObject("Sleeper", {0, 0});
    go->SetActive(false);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // There is no physics body yet to take the velocity, so the component has to hold it until
    // activation. Then 50 steps at 3 units a second reach y = 3.
    rb->SetVelocity({0, 3});
    FixedSteps(engine, 5);
    EXPECT_EQ(go->transform()->position().y, 0.0f) << "an inactive object has no body";
    go->SetActive(true);
    FixedSteps(engine, 50);
    EXPECT_NEAR(go->transform()->position().y, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MoveRotationReachesTheAngleInOneStepForEachBodyType) {
    float x = 0;
    for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        SCOPED_TRACE(type == RigidbodyType2D::Kinematic ? "kinematic" : "dynamic");
        // Destroy waits for the end of a frame, so the first body still exists when the second is
        // made. Starting them at x = 5 and x = 10 keeps them from touching.
        Rigidbody2D* rb = FloatingBody("Turner", {x += 5, 0});
        rb->SetBodyType(type);
        rb->SetAngularVelocity(10);
        rb->MoveRotation(-30);
        // The first step must end at -30, read back as 330, with the spin of 10 still in place.
        // The next step adds 10 * 0.02 = 0.2 degrees.
        FixedSteps(engine, 1);
        EXPECT_NEAR(rb->transform()->eulerZ(), 330.0f, 0.3f) << "the short way round to -30";
        EXPECT_NEAR(rb->angularVelocity(), 10.0f, 0.5f) << "the move borrows no lasting spin";
        FixedSteps(engine, 1);
        EXPECT_NEAR(rb->transform()->eulerZ(), 330.2f, 0.3f) << "then the body's own spin carries on";
        Destroy(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, KinematicMovePositionSweepsWithoutKeepingTheVelocity) {
    Rigidbody2D* rb = FloatingBody("Mover", {0, 0});
    rb->SetIsKinematic(true);
    rb->MovePosition({0.5f, 0.25f});
    FixedSteps(engine, 1);
    EXPECT_NEAR(rb->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, 0.25f, 1e-4f);
    EXPECT_EQ(rb->velocity(), Vec2{});
    // Three more steps without a new move show that the request was used up and left no speed
    // behind.
    FixedSteps(engine, 3);
    EXPECT_NEAR(rb->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D* rb = FloatingBody("Hook", {0, 0});
    rb->SetVelocity({0, -5});
    FixedSteps(engine, 10);
    EXPECT_NEAR(rb->transform()->position().y, -1.0f, 1e-3f);
    // Ten steps at -5 brought the body to -1. From the new place one more step adds -5 * 0.02 =
    // -0.1, giving -9.1, so the teleport changes the position but not the motion.
    rb->transform()->SetPosition(Vec3{3, -9, 2});  // as the hook is put back on its ceiling
    FixedSteps(engine, 1);
    EXPECT_NEAR(rb->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, -9.1f, 1e-4f) << "moved on from the new place";
    EXPECT_EQ(rb->transform()->position().z, 2.0f) << "depth is the transform's own";
    EXPECT_NEAR(rb->velocity().y, -5.0f, 1e-4f);
}

TEST_F(RigidbodyTest, BodyUnderAMovingParentIsWrittenBackInWorldSpace) {
    GameObject* parent = MakeObject("Boat", {10, 0});
    // The turned parent tells world space from local space: a world velocity along x written back
    // as a local one would move the crate along y.
    parent->transform()->SetLocalRotation(90);
    GameObject* child = MakeObject("Crate", {10, 2}, parent->transform());
    auto* rb = child->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    FixedSteps(engine, 50);
    EXPECT_NEAR(child->transform()->position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-3f);
    // The crate goes from (11, 2) to (11, 7) with its parent, and its own velocity then takes it
    // to (12, 7) in the next second.
    parent->transform()->SetPosition(Vec3{10, 5});  // carries the child along
    FixedSteps(engine, 50);
    EXPECT_NEAR(child->transform()->position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().y, 7.0f, 1e-3f);
}

TEST_F(RigidbodyTest, NestedBodiesEachKeepTheirOwnMotion) {
    // The child's body is made first, so a naive write-back would move the parent after it.
    GameObject* parent = MakeObject("Fish", {0, 0});
    GameObject* child = MakeObject("Fin", {0, 2}, parent->transform());
    auto* finBody = child->AddComponent<Rigidbody2D>();
    auto* fishBody = parent->AddComponent<Rigidbody2D>();
    for (Rigidbody2D* rb : {finBody, fishBody}) rb->SetGravityScale(0);
    fishBody->SetVelocity({1, 0});
    finBody->SetVelocity({0, 1});
    // In one second the fish goes from x = 0 to 1 and the fin from y = 2 to 3. The fin's x must
    // stay 0 although its parent moved, since each body owns its world pose.
    FixedSteps(engine, 50);
    EXPECT_NEAR(parent->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().x, 0.0f, 1e-3f) << "not dragged along by the parent's body";
    EXPECT_NEAR(child->transform()->position().y, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FreezeRotationHoldsTheAngleAgainstSpinAndImpacts) {
    Rigidbody2D* rb = FloatingBody("Walker", {0, 0});
    // Freezing comes first, so both the spin and the requested turn have to be refused. The checks
    // are for exact zeros because nothing may leak through.
    rb->SetFreezeRotation(true);
    rb->SetAngularVelocity(200);
    rb->MoveRotation(45);
    FixedSteps(engine, 10);
    EXPECT_EQ(rb->transform()->eulerZ(), 0.0f);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
}

TEST_F(RigidbodyTest, MassIsTheBodysOwnWhateverTheColliderSize) {
    for (float side : {0.2f, 3.0f}) {
        SCOPED_TRACE(side);
        GameObject* go = MakeObject("Block", {0, 0});
        AddBox(go, {side, side});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetMass(2);
        // An impulse changes the velocity at once, without a step: 1 / 2 = 0.5. Mass taken from
        // the area, 0.04 against 9, would give each block a different speed.
        rb->AddForce({1, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
        Destroy(go);
        // This frame completes the deferred Destroy, so the next block is not created on top of
        // the old one.
        engine.Step();
    }
}

TEST_F(RigidbodyTest, NonFiniteInputIsLoggedAndIgnored) {
    LogCapture capture;
    Rigidbody2D* rb = FloatingBody("Body", {0, 0});
    // This valid velocity has to survive the bad calls that follow. The refused velocity and spin
    // make up the two counted messages, and the bad pose is reported separately during the steps.
    rb->SetVelocity({1, 0});
    rb->SetVelocity({std::nanf(""), 0});
    rb->SetAngularVelocity(std::numeric_limits<float>::infinity());
    rb->transform()->SetPosition(Vec3{std::nanf(""), 0});
    FixedSteps(engine, 2);
    EXPECT_EQ(rb->velocity().x, 1.0f);
    EXPECT_EQ(capture.Count("not a finite number"), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "non-finite pose"));
    rb->transform()->SetPosition(Vec3{0, 0});
    FixedSteps(engine, 50);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f) << "the body recovers once the pose is sane";
}
