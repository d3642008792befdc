// Lines and trails as strips: as wide as asked in world units, coloured from start to end;
// trails record where the object went, forget it after `time`, and thin out with age.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "RecordingContext.h"

using namespace eng;
using eng::test::RecordingContext;

namespace {

class StripTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<Camera>()->orthographicSize = 5;  // 96 pixels a unit on 540 x 960
    }
    RecordingContext::Batch DrawOne() {
        RecordingContext ctx;
        SceneRenderer::Render(ctx);
        EXPECT_EQ(ctx.batches.size(), 1u);
        return ctx.batches.empty() ? RecordingContext::Batch{} : ctx.batches[0];
    }
    Engine engine;
};

// Strips put two vertices per point, one each side.
float WidthAt(const RecordingContext::Batch& b, size_t point) {
    return Vec2::Distance(b.vertices[point * 2].position, b.vertices[point * 2 + 1].position);
}

}  // namespace

TEST_F(StripTest, LineWidthAndColourBlendAlongItsLength) {
    GameObject* go = GameObject::Create("Rope");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0});
    line->SetPosition(1, {1, 0});
    line->SetPosition(2, {3, 0});
    line->startWidth = 0.5f;
    line->endWidth = 0.1f;
    line->startColor = Color::white();
    line->endColor = Color{1, 1, 1, 0};
    RecordingContext::Batch b = DrawOne();
    ASSERT_EQ(b.vertices.size(), 6u);
    EXPECT_EQ(b.indices.size(), 12u);
    EXPECT_NEAR(WidthAt(b, 0), 0.5f * 96, 1e-2f);
    EXPECT_NEAR(WidthAt(b, 1), (0.5f - 0.4f / 3) * 96, 1e-2f);  // a third of the way along
    EXPECT_NEAR(WidthAt(b, 2), 0.1f * 96, 1e-2f);
    EXPECT_NEAR(b.vertices[2].color.a, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(b.vertices[0].position.x, 270, 1e-3f);
    EXPECT_NEAR(b.vertices[4].position.x, 270 + 3 * 96, 1e-3f);

    // In its own space the line moves and turns with the object.
    line->useWorldSpace = false;
    go->transform()->SetPosition({1, 1});
    go->transform()->SetLocalRotation(90);
    b = DrawOne();
    const Vec2 end = (b.vertices[4].position + b.vertices[5].position) * 0.5f;  // local (3, 0)
    EXPECT_NEAR(end.x, 270 + 1 * 96, 1e-2f);
    EXPECT_NEAR(end.y, 480 + 4 * 96, 1e-2f);

    line->SetPosition(7, {});  // out of range: logged, nothing changes
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(StripTest, TrailRecordsThePathAndForgetsItAfterItsTime) {
    GameObject* go = GameObject::Create("Hook");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;  // 30 frames
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({i * 0.2f, 0});
        engine.Step();
    }
    ASSERT_EQ(trail->positionCount(), 10);
    EXPECT_NEAR(trail->GetPosition(9).x, 1.8f, 1e-5f);

    // Small moves are not worth a point.
    go->transform()->SetPosition({1.85f, 0});
    engine.Step();
    EXPECT_EQ(trail->positionCount(), 10);

    // Standing still, the old points age out; not emitting, no new ones come.
    trail->emitting = false;
    engine.RunFrames(25);
    EXPECT_LT(trail->positionCount(), 10);
    engine.RunFrames(10);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    engine.RunFrames(3);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    // A copy starts its own trail.
    engine.Step();
    GameObject* copy = Instantiate(go);
    EXPECT_EQ(copy->GetComponent<TrailRenderer>()->positionCount(), 0);
    EXPECT_EQ(copy->GetComponent<TrailRenderer>()->time, 0.5f);
}

TEST_F(StripTest, TrailThinsFromTheObjectToItsOldestPoint) {
    GameObject* go = GameObject::Create("Hook");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    go->transform()->SetPosition({0, 0});
    engine.Step();
    engine.RunFrames(30);  // the first point is half a second old
    go->transform()->SetPosition({0, 2});
    RecordingContext::Batch b = DrawOne();
    ASSERT_EQ(b.vertices.size(), 4u);  // the object itself, then the recorded point
    EXPECT_NEAR(WidthAt(b, 0), 0.4f * 96, 1e-2f);
    EXPECT_NEAR(WidthAt(b, 1), 0.2f * 96, 1e-2f);

    trail->widthCurve = [](float age) { return age < 0.25f ? 1.0f : 0.5f; };
    b = DrawOne();
    EXPECT_NEAR(WidthAt(b, 0), 96, 1e-2f);
    EXPECT_NEAR(WidthAt(b, 1), 48, 1e-2f);

    // Disabled, it is neither drawn nor recording.
    trail->SetEnabled(false);
    RecordingContext ctx;
    SceneRenderer::Render(ctx);
    EXPECT_TRUE(ctx.batches.empty());
}
