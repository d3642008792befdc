#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fishing/CCDChain2D.h"
#include "support/GameTest.h"

namespace {

class CCDChain2DTest : public GameTest {
protected:
    // A chain whose joints stand at the given points; joint 0 is the head.
    CCDChain2D* MakeChain(const std::vector<eng::Vec2>& points, float followSpeed) {
        auto* chain = eng::GameObject::Create("Chain")->AddComponent<CCDChain2D>();
        chain->bodyFollowSpeed = followSpeed;
        for (size_t i = 0; i < points.size(); ++i) {
            eng::GameObject* joint = eng::GameObject::Create(fmt::format("Joint{}", i), chain->transform());
            joint->transform()->SetPosition(points[i]);
            chain->joints.push_back(joint->transform());
        }
        return chain;
    }
    static eng::Vec2 At(const CCDChain2D* chain, size_t i) { return chain->joints[i]->position().xy(); }

    eng::Engine engine;
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// With the follow factor capped at 1 every joint lands on its rest point in one frame, and
// each one measures from where its leader stands after this frame's move.
TEST_F(CCDChain2DTest, JointsFollowHeadFirstToTheirRestDistanceFacingTheirLeader) {
    struct Case {
        std::vector<eng::Vec2> start;
        std::vector<eng::Vec2> expected;
        float angle;  // every body joint's rotation afterwards
    };
    const Case cases[] = {
        {{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}, {{0, 0}, {-0.5f, 0}, {-1, 0}, {-1.5f, 0}}, 0},
        {{{0, 0}, {0, -2}, {0, -2.2f}}, {{0, 0}, {0, -0.5f}, {0, -1}}, 90},
        {{{1, 1}, {4, 5}}, {{1, 1}, {1.3f, 1.4f}}, 233.1301f},  // right axis points back at the head
    };
    for (const Case& c : cases) {
        CCDChain2D* chain = MakeChain(c.start, 1000);
        engine.Step();
        for (size_t i = 0; i < c.expected.size(); ++i) ExpectNear(At(chain, i), c.expected[i], fmt::format("joint {}", i));
        for (size_t i = 1; i < c.expected.size(); ++i) EXPECT_NEAR(chain->joints[i]->eulerZ(), c.angle, 1e-3f) << i;
        eng::Destroy(chain->gameObject());
    }
}

TEST_F(CCDChain2DTest, FollowsAtBodyFollowSpeedTimesFrameTime) {
    CCDChain2D* chain = MakeChain({{0, 0}, {-1, 0}}, 10);
    chain->joints[1]->SetEulerZ(90);
    engine.Step();  // factor 10/60
    EXPECT_NEAR(At(chain, 1).x, -1 + 0.5f / 6, 1e-5f);
    // A sixth of the way from 90 to 0 degrees by the quaternion blend.
    EXPECT_NEAR(chain->joints[1]->eulerZ(), 75.874f, 2e-3f);
}

TEST_F(CCDChain2DTest, SkipsEveryPairWithAMissingJoint) {
    CCDChain2D* chain = MakeChain({{0, 0}, {-1, 0}, {-3, 0}, {-5, 0}, {-7, 0}}, 1000);
    eng::Destroy(chain->joints[1]->gameObject());
    engine.Step();  // gone at the end of this frame
    chain->joints[2]->SetPosition({-3, 0, 0});
    chain->joints[3]->SetPosition({-5, 0, 0});
    chain->joints[4]->SetPosition({-7, 0, 0});
    chain->joints.push_back(nullptr);
    engine.Step();
    ExpectNear(At(chain, 2), {-3, 0}, "joint after the gap stays");
    ExpectNear(At(chain, 3), {-3.5f, 0}, "joint 3 follows joint 2");
    ExpectNear(At(chain, 4), {-4, 0}, "joint 4 follows joint 3");
}

TEST_F(CCDChain2DTest, HeadAndBodyAccessors) {
    for (size_t count : {0u, 1u, 3u}) {
        CCDChain2D* chain = MakeChain(std::vector<eng::Vec2>(count, {0, 0}), 10);
        EXPECT_EQ(chain->Head(), count ? chain->joints[0].Get() : nullptr) << count;
        const auto body = chain->Body();
        ASSERT_EQ(body.size(), count > 1 ? count - 1 : 0) << count;
        for (size_t i = 0; i < body.size(); ++i) EXPECT_EQ(body[i], chain->joints[i + 1]);
        engine.Step();  // a chain of none or one joint has nothing to do
    }
}

}  // namespace
