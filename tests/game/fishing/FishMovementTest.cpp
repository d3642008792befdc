#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fishing/FishMovement.h"
#include "support/GameTest.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Holds no engine of its own: the wall table makes a clean world per row.
class FishMovementTest : public GameTest {
protected:
    // Every random heading drawn from now on comes from this list, the last one repeating.
    void Headings(std::deque<float> degrees) {
        headings_ = std::move(degrees);
        eng::Random::SetFloatOverride([this](float, float) {
            ++draws;
            float a = headings_.front();
            if (headings_.size() > 1) headings_.pop_front();
            return a;
        });
    }

    FishMovement* MakeFish(eng::Vec3 position, float rotation = 0) {
        eng::GameObject* fish = eng::GameObject::Create("Fish");
        fish->transform()->SetPosition(position);
        fish->transform()->SetEulerZ(rotation);
        eng::GameObject* body = eng::GameObject::Create("Sprite", fish->transform());
        sprite = body->AddComponent<eng::SpriteRenderer>();
        auto* movement = fish->AddComponent<FishMovement>();
        movement->moveSpeed = 3;
        movement->directionIntervalTime = 100;
        movement->obstacleLayer = 1 << 0;
        return movement;
    }

    static eng::GameObject* Wall(eng::Vec2 center, eng::Vec2 size, int layer = 0) {
        eng::GameObject* wall = eng::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(center);
        wall->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    static eng::Vec2 Dir(float degrees) {
        float a = degrees * eng::Mathf::Deg2Rad;
        return {std::cos(a), std::sin(a)};
    }

    eng::SpriteRenderer* sprite = nullptr;
    int draws = 0;  // random headings drawn
    std::deque<float> headings_;
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what, int row) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " row " << row;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " row " << row;
}

// In the frame the ray meets a wall the fish backs straight off along the wall's normal
// (whatever angle it came in at); after that it swims its reversed heading.
TEST_F(FishMovementTest, BacksOffAWallAlongItsNormalThenSwimsTheReversedHeading) {
    struct Case {
        float heading;
        eng::Vec2 wallCenter, wallSize;
        int wallLayer;
        eng::Vec2 firstStep;  // direction of the first frame's move
        eng::Vec2 after;      // heading from then on
    };
    const float c30 = std::cos(30 * eng::Mathf::Deg2Rad), s30 = std::sin(30 * eng::Mathf::Deg2Rad);
    const Case cases[] = {
        {0, {1.5f, 0}, {0.4f, 4}, 0, {-1, 0}, {-1, 0}},
        {90, {0, 1.5f}, {4, 0.4f}, 0, {0, -1}, {0, -1}},
        {30, {1.2f, 0}, {0.4f, 6}, 0, {-1, 0}, {-c30, -s30}},  // slanted in, straight out
        {0, {3.0f, 0}, {0.4f, 4}, 0, {1, 0}, {1, 0}},           // beyond the ray's length
        {0, {1.5f, 0}, {0.4f, 4}, 8, {1, 0}, {1, 0}},           // on a layer the ray ignores
    };
    int row = 0;
    for (const Case& c : cases) {
        eng::Engine context;
        Headings({c.heading});
        Wall(c.wallCenter, c.wallSize, c.wallLayer);
        FishMovement* fish = MakeFish({0, 0, 2});
        eng::Transform* t = fish->transform();

        context.Step();
        ExpectNear(t->position().xy(), c.firstStep * (3 * kDt), "first step", row);
        EXPECT_FLOAT_EQ(t->position().z, 2) << row;
        ExpectNear(fish->moveDirection(), c.after, "heading", row);

        const eng::Vec2 before = t->position().xy();
        for (int i = 0; i < 10; ++i) context.Step();
        ExpectNear(t->position().xy(), before + c.after * (30 * kDt), "later steps", row);
        ExpectNear(fish->moveDirection(), c.after, "heading kept", row);
        ++row;
    }
}

// A new heading half a turn away: 180 degrees at 200 degrees per second takes 0.9 s, and the
// sprite is flipped exactly while the rotation lies strictly between 0 and 180 degrees.
TEST_F(FishMovementTest, HalfTurnTakesNineTenthsOfASecondAndFlipsTheSpriteOnTheWay) {
    eng::Engine engine;
    Headings({0, 180});
    FishMovement* fish = MakeFish({0, 0, 0}, 270);  // already facing its first heading
    fish->directionIntervalTime = 0.5f;
    eng::Transform* t = fish->transform();

    engine.Step();
    for (int wait = 0; fish->moveDirection().x > 0; ++wait) {
        ASSERT_LT(wait, 40) << "no new heading after the interval";
        EXPECT_FLOAT_EQ(t->eulerZ(), 270);
        EXPECT_FALSE(sprite->flipY);
        engine.Step();
    }

    int flips = 0;
    bool flipped = sprite->flipY;
    float turned = 0;
    int frames = 1;  // the frame that drew the heading already turned
    for (float last = 270; frames <= 60; ++frames) {
        const float angle = t->eulerZ();
        turned += eng::Mathf::DeltaAngle(last, angle);
        last = angle;
        EXPECT_EQ(sprite->flipY, angle > 0 && angle < 180) << "frame " << frames << " angle " << angle;
        flips += sprite->flipY != flipped;
        flipped = sprite->flipY;
        if (std::fabs(eng::Mathf::DeltaAngle(angle, 90)) < 1e-3f) break;
        engine.Step();
    }
    EXPECT_NEAR(std::fabs(turned), 180, 1e-2f);
    EXPECT_GE(frames, 54);  // 0.9 s at 60 frames per second
    EXPECT_LE(frames, 55);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(draws, 3) << "the first frame's heading, then one each half second";

    for (int i = 0; i < 10; ++i) engine.Step();  // settled
    EXPECT_NEAR(eng::Mathf::DeltaAngle(t->eulerZ(), 90), 0, 1e-3f);
    EXPECT_TRUE(sprite->flipY);
}

}  // namespace
