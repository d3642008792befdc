// The fish templates and the sea spawners built from them, run in a small sea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/FishTemplates.h"
#include "game/fishing/CCDChain2D.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/FishHealthController.h"
#include "game/fishing/FishMovement.h"
#include "game/fishing/FishPartHealth.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/fishing/PathEditor.h"
#include "game/fishing/SnakeMovement.h"
#include "support/GameTest.h"

namespace {

// Stands in for the hook: a trigger on a moving body that notes what it touched.
class Toucher : public eng::Component {
public:
    std::vector<std::string> touched;  // "<tag>/<has Health>"
    // Health is looked up on the touched object itself, so a collider on a child whose Health sits
    // on the root is noted as "/none".
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        touched.push_back(other->gameObject()->tag() + (other->GetComponent<Health>() ? "/Health" : "/none"));
    }
};

class FishTemplatesTest : public GameTest {
protected:
    // Spawn looks templates up by name, so they must be registered before a test body runs.
    // GoogleTest calls this after the fixture, and with it the engine, has been constructed.
    void SetUp() override { RegisterFishTemplates(); }

    static eng::GameObject* Spawn(const char* name, eng::Vec2 at = {0, 0}) {
        return eng::Instantiate(eng::Resources::LoadTemplate(name), eng::Vec3(at), 0);
    }
    // Walks up the parents, starting with the object itself, so the root counts as inside its own
    // tree.
    static bool Inside(eng::GameObject* go, const eng::GameObject* root) {
        for (eng::Transform* t = go->transform(); t; t = t->parent())
            if (t == root->transform()) return true;
        return false;
    }

    eng::Engine engine;
};

TEST_F(FishTemplatesTest, EveryFishIsHittableDrawnAndMoved) {
    using namespace FishTemplates;
    struct Case {
        const char* name;
        bool free, path, chain;
    };
    // Each row sets exactly one flag. The checks compare both ways, so a fish that carries a
    // second kind of movement fails as well as one that lacks its own.
    const Case cases[] = {
        {kCrucian, true, false, false}, {kCarp, true, false, false}, {kTuna, true, false, false},
        {kPuffer, true, false, false},  {kEel, false, true, false},  {kChain, false, false, true},
    };
    for (const Case& c : cases) {
        eng::GameObject* fish = Spawn(c.name);
        ASSERT_TRUE(fish) << c.name;
        EXPECT_EQ(fish->GetComponent<FishMovement>() != nullptr, c.free) << c.name;
        EXPECT_EQ(fish->GetComponent<SnakeMovement>() != nullptr, c.path) << c.name;
        EXPECT_EQ(fish->GetComponent<CCDChain2D>() != nullptr, c.chain) << c.name;

        // The object that dies is the root, so the spawner's count frees a place.
        auto* health = fish->GetComponent<FishHealth>();
        ASSERT_TRUE(health) << c.name;
        EXPECT_TRUE(health->FishItem) << c.name;

        // Whatever the hook can touch is a trigger tagged "Fish" with a Health on its object.
        auto colliders = fish->GetComponentsInChildren<eng::Collider2D>();
        // Without this check a fish with no collider would pass, because the loop below would have
        // nothing to test.
        EXPECT_FALSE(colliders.empty()) << c.name;
        for (eng::Collider2D* collider : colliders) {
            EXPECT_TRUE(collider->isTrigger()) << c.name;
            EXPECT_EQ(collider->gameObject()->tag(), kFishTag) << c.name;
            EXPECT_TRUE(collider->GetComponent<Health>()) << c.name;
        }
        for (eng::SpriteRenderer* sprite : fish->GetComponentsInChildren<eng::SpriteRenderer>())
            EXPECT_TRUE(eng::SpriteCatalogue::Has(sprite->sprite)) << sprite->sprite;
    }
}

// The copies' references point into the copy, never back at the parked template.
TEST_F(FishTemplatesTest, CopiesOfPathAndChainFishAreWiredToThemselves) {
    eng::GameObject* eel = Spawn(FishTemplates::kEel);
    // Comparing with the eel's own PathEditor catches a copy that still follows the template's
    // path; such a reference would not be null and would look valid.
    EXPECT_EQ(eel->GetComponent<SnakeMovement>()->path.Get(), eel->GetComponent<PathEditor>());
    EXPECT_FALSE(eel->GetComponent<PathEditor>()->waypoints.empty());

    eng::GameObject* fish = Spawn(FishTemplates::kChain, {3, 2});
    auto* chain = fish->GetComponent<CCDChain2D>();
    ASSERT_EQ(chain->joints.size(), 7u);
    EXPECT_TRUE(chain->Head()->GetComponent<FishMovement>());
    for (size_t i = 0; i < chain->joints.size(); ++i) {
        ASSERT_TRUE(chain->joints[i]) << i;
        EXPECT_TRUE(Inside(chain->joints[i]->gameObject(), fish)) << i;
        // Joint 0 is the head and has no leader. Joints 1 to 6 each hinge on the body of the joint
        // before them, so joint 3 must be connected to joint 2.
        if (i == 0) continue;
        auto* hinge = chain->joints[i]->GetComponent<eng::HingeJoint2D>();
        ASSERT_TRUE(hinge) << i;
        EXPECT_EQ(hinge->connectedBody(), chain->joints[i - 1]->GetComponent<eng::Rigidbody2D>()) << i;
    }
    auto* controller = fish->GetComponent<FishHealthController>();
    ASSERT_EQ(controller->partHealths.size(), 7u);
    // A part reference left pointing at the template would send the controller's link to the wrong
    // fish, so being non-null is not enough.
    for (const auto& part : controller->partHealths) EXPECT_TRUE(part && Inside(part->gameObject(), fish));

    // The body trails its swimming head and keeps together.
    for (int i = 0; i < 240; ++i) engine.Step();
    for (size_t i = 1; i < chain->joints.size(); ++i)
        EXPECT_LT(eng::Vec2::Distance(chain->joints[i - 1]->position().xy(), chain->joints[i]->position().xy()), 0.5f)
            << i;
    // The gap check alone would also pass for a chain that never moved; the head must end more
    // than 1 unit from where it was spawned.
    EXPECT_GT(eng::Vec2::Distance(chain->Head()->position().xy(), {3, 2}), 1.0f);
}

TEST_F(FishTemplatesTest, AHookLikeTriggerTouchingAnyFishMeetsItsHealth) {
    using namespace FishTemplates;
    struct Touch {
        const char* name;
        Toucher* hook;
    };
    std::vector<Touch> touches;
    float x = 0;
    for (const char* name : {kCarp, kPuffer, kEel, kChain}) {
        Spawn(name, {x, 0});
        eng::GameObject* hook = eng::GameObject::Create("Hook");
        hook->transform()->SetPosition({x, 0});
        // Without gravity the hook stays where its fish was placed.
        hook->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        auto* collider = hook->AddComponent<eng::CircleCollider2D>();
        collider->SetRadius(0.15f);
        collider->SetIsTrigger(true);
        touches.push_back({name, hook->AddComponent<Toucher>()});
        x += 20;  // each fish alone with its hook
    }
    // Each fish is spawned on top of its hook and only 0.04 s pass, so swimming has little time to
    // separate the two.
    engine.Step(0.02f);
    engine.Step(0.02f);
    for (const Touch& t : touches) {
        // Stops here if nothing was touched, because the next line reads the first entry.
        ASSERT_FALSE(t.hook->touched.empty()) << t.name;
        // Only the first touch is compared, as a fish with several colliders may be noted more
        // than once.
        EXPECT_EQ(t.hook->touched[0], "Fish/Health") << t.name;
    }
}

TEST_F(FishTemplatesTest, TheSeaIsStockedWithinItsWallsAndNothingComplains) {
    // Given as centre and half size: x runs from -12 to 12 and y from -16 to -4.
    const eng::Bounds area{{0, -10}, {12, 6}};
    // Solid edges the free swimmers turn away from.
    auto wall = [](eng::Vec2 center, eng::Vec2 size) {
        eng::GameObject* go = eng::GameObject::Create("Wall");
        go->transform()->SetPosition(center);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    };
    // The walls are 1 thick and their inner faces lie on the edges of the area: the top one spans
    // y -4 to -3, the right one x 12 to 13. At 26 wide, the top and bottom walls also close the
    // corners.
    wall({0, -3.5f}, {26, 1});
    wall({0, -16.5f}, {26, 1});
    wall({-12.5f, -10}, {1, 14});
    wall({12.5f, -10}, {1, 14});

    // Capture begins before the spawners are built, so complaints from building them count as well
    // as those from the swim.
    eng::LogCapture log;
    eng::GameObject* sea = eng::GameObject::Create("Sea");
    std::vector<ObjectSpawner*> spawners = BuildFishSpawners(sea->transform(), area);
    ASSERT_EQ(spawners.size(), 3u);
    for (ObjectSpawner* s : spawners) {
        const eng::Bounds box = s->GetComponent<eng::BoxCollider2D>()->bounds();
        // With both opposite corners inside the area, the whole spawn box is inside.
        EXPECT_TRUE(area.Contains(box.min()) && area.Contains(box.max())) << s->name();
        EXPECT_FALSE(s->objectsToSpawn.empty()) << s->name();
    }
    EXPECT_TRUE(eng::GameObject::FindGameObjectsWithTag(FishTemplates::kFishTag).empty());  // parked eel is hidden

    // 2400 frames, 40 s at 60 a second, which must be enough for each spawner to reach its
    // maximum.
    for (int i = 0; i < 60 * 40; ++i) engine.Step();
    int fish = 0;
    for (ObjectSpawner* s : spawners) {
        EXPECT_EQ(s->currentInstance(), s->maximumInstance) << s->name();
        fish += s->currentInstance();
    }
    // The sum of the three maxima, so changing a spawner's limit means changing this number too.
    EXPECT_EQ(fish, 14);
    // Half a unit of slack, half the thickness of a wall: a position may reach x 12.5 but not pass
    // through the wall. Tagged body parts are checked along with whole fish.
    const eng::Bounds edge{area.center, area.extents + eng::Vec2{0.5f, 0.5f}};
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(FishTemplates::kFishTag))
        EXPECT_TRUE(edge.Contains(go->transform()->position().xy())) << go->name();
    // Relies on the log levels being ordered by severity: anything at Warning or above fails, and
    // the line's text is printed.
    for (const eng::LogLine& line : log.lines()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
}

}  // namespace
