// Hinges: segments chained to each other (the jointed fish) and to the world.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/HingeJoint2D.h"

using namespace eng;
using namespace physics_test;

namespace {
class JointTest : public ::testing::Test {
protected:
    Engine engine;

    // A bar 1 long whose ends lie 0.5 from its middle, which is where the tests put the anchors.
    // Gravity pulls it down unless the caller changes the body type.
    Rigidbody2D* Segment(const char* name, Vec2 at) {
        GameObject* go = MakeObject(name, at);
        AddBox(go, {1, 0.4f});
        return go->AddComponent<Rigidbody2D>();
    }
};

// The world position of a hinge's anchor as seen from each of its two bodies.
void ExpectPinned(const HingeJoint2D* j, float tolerance) {
    Vec2 mine = j->transform()->TransformPoint(j->anchor());
    // The connected anchor is local to the connected body, but a world point when there is none.
    Vec2 theirs = j->connectedBody() ? j->connectedBody()->transform()->TransformPoint(j->connectedAnchor())
                                     : j->connectedAnchor();
    EXPECT_NEAR(Vec2::Distance(mine, theirs), 0.0f, tolerance) << j->name();
}
}  // namespace

TEST_F(JointTest, ChainOfSegmentsHangsTogetherFromAFixedHead) {
    Rigidbody2D* head = Segment("Head", {0, 0});
    // Kinematic, so neither gravity nor the weight of the chain moves it.
    head->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* previous = head;
    std::vector<HingeJoint2D*> hinges;
    for (int i = 1; i <= 3; ++i) {
        Rigidbody2D* seg = Segment(("Seg" + std::to_string(i)).c_str(), {static_cast<float>(i), 0});
        seg->SetDrag(2);  // settles instead of swinging for ever
        seg->SetAngularDrag(2);
        auto* hinge = seg->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetAnchor({-0.5f, 0});
        hinge->SetConnectedBody(previous);
        hinges.push_back(hinge);
        previous = seg;
    }
    // Segment 1 sits at x = 1, so its anchor is at 1 - 0.5 = 0.5 in the world, which is also 0.5
    // in the space of the head at the origin.
    EXPECT_NEAR(hinges[0]->connectedAnchor().x, 0.5f, 1e-5f) << "worked out from the anchor";
    FixedSteps(engine, 150);
    for (HingeJoint2D* h : hinges) ExpectPinned(h, 0.02f);
    Transform* tail = previous->transform();
    EXPECT_LT(tail->position().y, -1.5f) << "the chain swung down under gravity";
    // From the pin at {0.5, 0} the third centre is at most 1 + 1 + 0.5 = 2.5 away; the rest is
    // slack for the solver.
    EXPECT_LT(Vec2::Distance(tail->position().xy(), {0.5f, 0}), 3.0f) << "and stays within reach of the head";

    head->MovePosition({0, 3});  // the head is steered; the body follows
    FixedSteps(engine, 100);
    for (HingeJoint2D* h : hinges) ExpectPinned(h, 0.02f);
    // The pin is now at y = 3, so an unbroken chain keeps the tail at about 0.5 or higher.
    EXPECT_GT(tail->position().y, 0.0f);
}

TEST_F(JointTest, LimitsKeepTheAngleInRange) {
    Rigidbody2D* seg = Segment("Flap", {0.5f, 0});
    auto* hinge = seg->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.5f, 0});  // pinned to the world at the origin
    hinge->SetUseLimits(true);
    hinge->SetLimits({-20, 20});
    FixedSteps(engine, 100);
    ExpectPinned(hinge, 0.01f);
    EXPECT_NEAR(hinge->jointAngle(), -20.0f, 1.0f) << "gravity pulls it down to the lower limit";
    // The same angle as above: eulerZ reads -20 as 360 - 20 = 340.
    EXPECT_NEAR(seg->transform()->eulerZ(), 340.0f, 1.0f);
    hinge->SetUseLimits(false);
    FixedSteps(engine, 200);
    // Well past the old limit is enough; the bar may still be swinging about straight down at -90.
    EXPECT_LT(hinge->jointAngle(), -60.0f);
}

TEST_F(JointTest, JointWaitsForItsBodyAndHoldsToTheWorldWhenTheConnectedOneGoes) {
    Rigidbody2D* anchor = Segment("Anchor", {0, 0});
    anchor->SetBodyType(RigidbodyType2D::Static);
    GameObject* go = MakeObject("Late", {1, 0});
    AddBox(go, {1, 0.4f});
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.5f, 0});
    hinge->SetConnectedBody(anchor);
    FixedSteps(engine, 2);
    EXPECT_EQ(hinge->attachedRigidbody(), nullptr);
    EXPECT_EQ(go->transform()->position().y, 0.0f) << "no body yet, nothing moves";
    // Adding the body is enough: the joint picks up the anchor and connection set before it and
    // forms.
    go->AddComponent<Rigidbody2D>();
    FixedSteps(engine, 100);
    ExpectPinned(hinge, 0.02f);
    // Taken while the anchor still exists, as the point the hinge must hold to afterwards.
    const Vec2 pin = go->transform()->TransformPoint(hinge->anchor());
    Destroy(anchor->gameObject());
    FixedSteps(engine, 50);
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    EXPECT_LT(Vec2::Distance(hinge->connectedAnchor(), pin), 0.02f) << "now a point of the world";
    ExpectPinned(hinge, 0.02f);
}
