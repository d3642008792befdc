// Trigger contacts between colliders moved by their transforms, with or without bodies:
// Enter once, Stay every step, Exit however the contact ends.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"

using namespace eng;
using namespace physics_test;

namespace {
class TriggerTest : public ::testing::Test {
protected:
    Engine engine;

    // A knife-like trigger and a scale-like collider, neither with a body, apart at first.
    void SetUp() override {
        knife = MakeObject("Knife", {-5, 0});
        knifeCollider = AddBox(knife, {1, 1}, true);
        knifeLog = knife->AddComponent<ContactLog>();
        scale = MakeObject("Scale", {0, 0});
        scaleCollider = AddCircle(scale, 0.5f);
        scaleLog = scale->AddComponent<ContactLog>();
    }

    void TouchAndSettle() {
        knife->transform()->SetPosition(Vec3{0.3f, 0});
        FixedSteps(engine, 3);
        ASSERT_EQ(knifeLog->calls, (std::vector<std::string>{"TriggerEnter:Scale", "TriggerStay:Scale",
                                                              "TriggerStay:Scale"}));
        knifeLog->Clear();
        scaleLog->Clear();
    }

public:  // the table of ways to end a contact reaches these
    GameObject* knife = nullptr;
    GameObject* scale = nullptr;
    BoxCollider2D* knifeCollider = nullptr;
    CircleCollider2D* scaleCollider = nullptr;
    ContactLog* knifeLog = nullptr;
    ContactLog* scaleLog = nullptr;
};
}  // namespace

TEST_F(TriggerTest, EnterOnceThenStayEveryStepOnBothSides) {
    FixedSteps(engine, 2);
    EXPECT_TRUE(knifeLog->calls.empty());
    knife->transform()->SetPosition(Vec3{0.3f, 0});
    engine.Step(0.01f);
    EXPECT_TRUE(knifeLog->calls.empty()) << "contacts are found by the physics step, not by the move";
    engine.Step(0.01f);
    EXPECT_EQ(knifeLog->calls, std::vector<std::string>{"TriggerEnter:Scale"});
    EXPECT_EQ(scaleLog->calls, std::vector<std::string>{"TriggerEnter:Knife"});
    FixedSteps(engine, 4);
    EXPECT_EQ(knifeLog->Count("TriggerEnter:Scale"), 1);
    EXPECT_EQ(knifeLog->Count("TriggerStay:Scale"), 4);
    EXPECT_EQ(scaleLog->Count("TriggerStay:Knife"), 4);
    EXPECT_TRUE(knifeLog->collisions.empty()) << "a trigger never collides";
}

TEST_F(TriggerTest, ExitFollowsEveryWayTheContactCanEnd) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&)> end;
        bool knifeHears, scaleHears;  // a side whose object is gone or inactive hears nothing
    };
    const Case cases[] = {
        {"separation", [](TriggerTest& t) { t.knife->transform()->SetPosition(Vec3{-5, 0}); }, true, true},
        {"scale collider disabled", [](TriggerTest& t) { t.scaleCollider->SetEnabled(false); }, true, true},
        {"scale deactivated", [](TriggerTest& t) { t.scale->SetActive(false); }, true, false},
        {"scale destroyed", [](TriggerTest& t) { Destroy(t.scale); }, true, false},
        {"scale collider destroyed", [](TriggerTest& t) { Destroy(t.scaleCollider); }, true, true},
        {"knife collider disabled", [](TriggerTest& t) { t.knifeCollider->SetEnabled(false); }, true, true},
        {"knife deactivated", [](TriggerTest& t) { t.knife->SetActive(false); }, false, true},
        {"scale shrunk to nothing", [](TriggerTest& t) { t.scale->transform()->SetLocalScale({0, 0, 1}); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchAndSettle();
        Ref<ContactLog> scaleSide = scaleLog;
        Ref<GameObject> scaleObject = scale;
        c.end(*this);
        FixedSteps(engine, 3);
        EXPECT_EQ(knifeLog->Count("TriggerExit:Scale"), c.knifeHears ? 1 : 0);
        if (c.knifeHears) {
            EXPECT_EQ(knifeLog->calls.back(), "TriggerExit:Scale") << "nothing after the exit";
        }
        if (scaleSide) {
            EXPECT_EQ(scaleSide->Count("TriggerExit:Knife"), c.scaleHears ? 1 : 0);
        }
        Destroy(knife);
        if (scaleObject) Destroy(scale);
        engine.Step();
        SetUp();
    }
}

TEST_F(TriggerTest, DestroyedColliderIsStillReadableInTheOtherSidesExit) {
    struct ReadsTheDying : Component {
        std::string seen;
        void OnTriggerExit2D(Collider2D* other) override {
            seen = other->gameObject()->name() + "@" + std::to_string(Mathf::RoundToInt(other->bounds().size().x));
        }
    };
    auto* reader = knife->AddComponent<ReadsTheDying>();
    scale->transform()->SetLocalScale({2, 2, 1});
    TouchAndSettle();
    Ref<GameObject> scaleObject = scale;
    Destroy(scale);
    engine.Step(0.001f);  // the end of this frame destroys it; no physics step in between
    EXPECT_EQ(reader->seen, "Scale@2");
    EXPECT_FALSE(scaleObject);
}

TEST_F(TriggerTest, ColliderDestroyedInsideACallbackDoesNotUpsetTheDispatch) {
    // A second scale in reach: one callback destroys both scales at once.
    GameObject* other = MakeObject("Scale2", {0.4f, 0});
    AddCircle(other, 0.5f);
    struct Breaker : Component {
        Ref<GameObject> a, b;
        int calls = 0;
        void OnTriggerEnter2D(Collider2D*) override {
            ++calls;
            if (a) DestroyImmediate(a.Get());
            if (b) DestroyImmediate(b.Get());
        }
    };
    auto* breaker = knife->AddComponent<Breaker>();
    breaker->a = scale;
    breaker->b = other;
    knife->transform()->SetPosition(Vec3{0.3f, 0});
    FixedSteps(engine, 3);
    EXPECT_EQ(breaker->calls, 1) << "the second pair's enter is dropped with its collider";
    EXPECT_EQ(knifeLog->Count("TriggerStay:Scale"), 0);
    EXPECT_EQ(knifeLog->Count("TriggerStay:Scale2"), 0);
}

TEST_F(TriggerTest, IgnoredLayerPairsNeverMeet) {
    scale->SetLayer(4);
    Physics2D::IgnoreLayerCollision(0, 4);
    knife->transform()->SetPosition(Vec3{0.3f, 0});
    FixedSteps(engine, 3);
    EXPECT_TRUE(knifeLog->calls.empty());
    Physics2D::IgnoreLayerCollision(0, 4, false);
    FixedSteps(engine, 1);
    EXPECT_EQ(knifeLog->calls, std::vector<std::string>{"TriggerEnter:Scale"});
}

TEST_F(TriggerTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    // The player: a body on the root, the trigger on a child.
    GameObject* player = MakeObject("Player", {0, 5});
    auto* rb = player->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    auto* rootLog = player->AddComponent<ContactLog>();
    GameObject* feet = MakeObject("Feet", {0, 5}, player->transform());
    AddBox(feet, {0.5f, 0.5f}, true);
    auto* feetLog = feet->AddComponent<ContactLog>();
    GameObject* station = MakeObject("Fishing Trigger", {3, 5});
    AddBox(station, {1, 1}, true);

    player->transform()->SetPosition(Vec3{3, 5});
    FixedSteps(engine, 1);
    EXPECT_EQ(feetLog->calls, std::vector<std::string>{"TriggerEnter:Fishing Trigger"});
    EXPECT_EQ(rootLog->calls, std::vector<std::string>{"TriggerEnter:Fishing Trigger"});
    EXPECT_EQ(feet->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
}

TEST_F(TriggerTest, ColliderMovedByItsParentFollows) {
    GameObject* rod = MakeObject("Rod", {-5, 0});
    knife->transform()->SetParent(rod->transform(), false);
    knife->transform()->SetLocalPosition({0, 0, 0});
    FixedSteps(engine, 1);
    EXPECT_TRUE(knifeLog->calls.empty());
    rod->transform()->SetPosition(Vec3{0.3f, 0});
    FixedSteps(engine, 1);
    EXPECT_EQ(knifeLog->calls, std::vector<std::string>{"TriggerEnter:Scale"});
}

TEST_F(TriggerTest, DynamicBodyMeetsATriggerWithoutOne) {
    GameObject* fish = MakeObject("Fish", {0, 3});
    AddCircle(fish, 0.25f);
    fish->AddComponent<Rigidbody2D>();  // falls through the trigger below
    auto* fishLog = fish->AddComponent<ContactLog>();
    knife->transform()->SetPosition(Vec3{0, 0});
    scale->SetActive(false);
    FixedSteps(engine, 100);
    EXPECT_EQ(fishLog->Count("TriggerEnter:Knife"), 1);
    EXPECT_EQ(fishLog->Count("TriggerExit:Knife"), 1);
    EXPECT_GT(fishLog->Count("TriggerStay:Knife"), 0);
    EXPECT_LT(fish->transform()->position().y, -1.0f) << "a trigger does not hold it up";
}

TEST_F(TriggerTest, CallbacksFollowEnterStayExitOrderWithinAStep) {
    // The player leaves one trigger and stays in another in the same step: the exit comes last.
    GameObject* other = MakeObject("Sign", {0.9f, 0});
    AddBox(other, {0.4f, 0.4f}, true);
    knife->transform()->SetPosition(Vec3{0.6f, 0});
    FixedSteps(engine, 1);
    knifeLog->Clear();
    knife->transform()->SetPosition(Vec3{0.0f, 0});
    FixedSteps(engine, 1);
    EXPECT_EQ(knifeLog->calls, (std::vector<std::string>{"TriggerStay:Scale", "TriggerExit:Sign"}));
}

TEST_F(TriggerTest, SegmentsOfOneBodyDoNotTriggerEachOther) {
    GameObject* fish = MakeObject("Eel", {10, 0});
    fish->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    AddBox(MakeObject("Head", {10, 0}, fish->transform()), {1, 1}, true);
    AddBox(MakeObject("Tail", {10.5f, 0}, fish->transform()), {1, 1}, true);
    auto* log = fish->AddComponent<ContactLog>();
    FixedSteps(engine, 3);
    EXPECT_TRUE(log->calls.empty());
}

// A capsule is several pieces in the physics world; it still makes one pair per collider it
// touches, found by whichever of its pieces overlap, and ends it when the last piece leaves.
TEST_F(TriggerTest, APieceOfACapsuleTriggerMakesOnePairWhileAnyPieceTouches) {
    auto* capsule = knife->AddComponent<CapsuleCollider2D>();
    knifeCollider->SetEnabled(false);
    capsule->SetSize({0.4f, 3.0f});  // from y -1.5 to 1.5 around the knife
    capsule->SetIsTrigger(true);
    scaleCollider->SetRadius(0.2f);
    const Vec2 path[] = {
        {-5, 1.65f},   // only the top cap
        {-5, 0},       // only the straight part
        {-5, -1.65f},  // only the bottom cap
        {-5, -2.0f},   // clear of it
    };
    for (const Vec2 at : path) {
        scale->transform()->SetPosition(Vec3{at.x, at.y});
        FixedSteps(engine, 2);
    }
    EXPECT_EQ(knifeLog->Count("TriggerEnter:Scale"), 1);
    EXPECT_EQ(knifeLog->Count("TriggerStay:Scale"), 5);
    EXPECT_EQ(knifeLog->Count("TriggerExit:Scale"), 1);
    EXPECT_EQ(scaleLog->Count("TriggerEnter:Knife"), 1);
}

// Many pieces in a row along x, one long collider under all of them and triggers overlapping
// each other: every overlapping pair is met, whatever lies between its two members, and
// nothing that only shares an x or a y range.
TEST_F(TriggerTest, EveryOverlappingPairIsMetAcrossARowOfColliders) {
    knife->SetActive(false);
    scale->SetActive(false);
    GameObject* floor = MakeObject("Floor", {0, 0});
    AddBox(floor, {20, 1});  // a solid without a body, spanning the row
    auto* floorLog = floor->AddComponent<ContactLog>();
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 6; ++i) {  // triggers 0.8 apart, each overlapping its neighbours
        GameObject* t = MakeObject(("T" + std::to_string(i)).c_str(), {-2.0f + 0.8f * static_cast<float>(i), 0.5f});
        AddBox(t, {1, 1}, true);
        logs.push_back(t->AddComponent<ContactLog>());
    }
    AddBox(MakeObject("SameColumnAbove", {-2.0f, 3}), {1, 1}, true);  // shares T0's x range only
    AddBox(MakeObject("SameRowFar", {9.8f + 1.0f, 0.5f}), {1, 1}, true);  // past the floor's end
    FixedSteps(engine, 1);
    EXPECT_EQ(floorLog->Count("TriggerEnter:SameColumnAbove"), 0);
    EXPECT_EQ(floorLog->Count("TriggerEnter:SameRowFar"), 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(floorLog->Count("TriggerEnter:T" + std::to_string(i)), 1);
        EXPECT_EQ(logs[i]->Count("TriggerEnter:Floor"), 1);
        EXPECT_EQ(logs[i]->Count("TriggerEnter:T" + std::to_string(i + 1)), i < 5 ? 1 : 0);
        EXPECT_EQ(logs[i]->Count("TriggerEnter:T" + std::to_string(i - 1)), i > 0 ? 1 : 0);
        EXPECT_EQ(logs[i]->Count("TriggerEnter:T" + std::to_string(i + 2)), 0) << "1.6 apart do not touch";
        EXPECT_EQ(logs[i]->calls.size(), i == 0 || i == 5 ? 2u : 3u);
    }
}
