// Drawing a scene onto a draw context: sprites where the camera puts them, mirrored and
// tinted as asked; material effects; overlays over the world by sort key; no camera.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "RecordingContext.h"

using namespace eng;
using eng::test::RecordingContext;

namespace {

// Renders small scenes into a RecordingContext and checks the vertices, sprite names, clears and
// texts that arrive there. The fixture's camera shows 10 units over 960 pixels, so a unit is 96
// pixels, and with the camera at the origin world (0, 0) lands on pixel (270, 480). Tests call
// SceneRenderer::Render directly, except the last, which goes through Engine::Step and the frame
// target held by RenderService. The context only adds to its records, so a second render into it
// piles up on the first. Overlays are registered by pointer and removed before they go out of
// scope.
void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

class SceneRendererTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the engine already exists when the camera
    // object is made.
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color{0, 0, 1, 1};
    }

    SpriteRenderer* AddSprite(const char* name, Vec2 at, Vec2 scale = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale({scale.x, scale.y, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = "white";
        return r;
    }

    Engine engine;
    Camera* camera = nullptr;
    RecordingContext ctx{540, 960};
};

// Notes its key each time it is drawn, so the shared vector shows the drawing order of several
// layers. It keeps a reference to that vector, which must outlive it.
struct Layer : OverlayLayer {
    Layer(int sortKey, std::vector<int>& drawn) : key(sortKey), log(drawn) {}
    int OverlaySortKey() const override { return key; }
    void DrawOverlay(DrawContext& c) override {
        log.push_back(key);
        // One text for each draw, so the number of texts in the context is also the number of
        // overlay draws.
        c.DrawText({"分数", 20, Color::white(), {0, 0, 100, 30}});
    }
    int key;
    std::vector<int>& log;
};

}  // namespace

TEST_F(SceneRendererTest, SpriteQuadLandsWhereTheCameraPutsIt) {
    // With the camera moved to x = 1, world x = 1 falls on the middle column, pixel 270.
    camera->transform()->SetPosition({1, 0});
    SpriteRenderer* r = AddSprite("Panel", {2, 3}, {2, 4});
    r->color = Color{1, 0, 0, 0.5f};
    SceneRenderer::Render(ctx);

    ASSERT_EQ(ctx.clears.size(), 1u);
    EXPECT_EQ(ctx.clears[0], camera->backgroundColor);
    ASSERT_EQ(ctx.batches.size(), 1u);
    const auto& b = ctx.batches[0];
    EXPECT_EQ(b.sprite, "white");
    ASSERT_EQ(b.vertices.size(), 4u);
    // "white" is 1 x 1 with its pivot in the middle: scaled 2 x 4 it spans (1..3, 1..5).
    const Vec2 frame{540, 960};
    // Vertex 0 is the top-left corner and vertex 2 the bottom-right one.
    ExpectNear(b.vertices[0].position, camera->WorldToScreenPoint({1, 5}, frame));
    ExpectNear(b.vertices[2].position, camera->WorldToScreenPoint({3, 1}, frame));
    // The same corner worked out by hand, so a mistake inside WorldToScreenPoint cannot hide by
    // being on both sides: x is 270 and y is 480 + 480 = 960, the top edge.
    ExpectNear(b.vertices[0].position, {270 + 0 * 96.0f, 480 + 5 * 96.0f});
    // Texture v runs downwards while world y runs up, so uv (0, 0) belongs to the top-left corner.
    EXPECT_EQ(b.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(b.vertices[2].uv, (Vec2{1, 1}));
    for (const DrawVertex& v : b.vertices) EXPECT_EQ(v.color, r->color);

    // Bounds are in world units, so the camera's position does not enter into them.
    const Bounds bounds = r->bounds();
    ExpectNear(bounds.min(), {1, 1});
    ExpectNear(bounds.max(), {3, 5});
}

TEST_F(SceneRendererTest, FlipsMirrorTheSpriteAroundItsPivot) {
    // The sprite is 1 x 2 with its pivot in the bottom-left corner. An off-centre pivot makes a
    // flip move the whole quad, where a centred one would leave its outline in place.
    SpriteCatalogue::Add({"test_post", {1, 2}, {0, 0}, 10, {10, 20}, {}});
    struct Case {
        bool flipX, flipY;
        Vec2 topLeftUvAt;  // world position of the vertex carrying uv (0, 0)
    };
    // Flipping x leaves this corner at x = 0 because it lies on the pivot's line; flipping y takes
    // it from 2 above the pivot to 2 below.
    const Case cases[] = {{false, false, {0, 2}}, {true, false, {0, 2}}, {false, true, {0, -2}}, {true, true, {0, -2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        RecordingContext rc;
        SpriteRenderer* r = AddSprite("Post", {0, 0});
        r->sprite = "test_post";
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        SceneRenderer::Render(rc);
        ASSERT_EQ(rc.batches.size(), 1u);
        const auto& v = rc.batches[0].vertices;
        ExpectNear(v[0].position, camera->WorldToScreenPoint(c.topLeftUvAt, {540, 960}));
        // uv (1, 0) sits one unit to the right, or to the left when mirrored.
        ExpectNear(v[1].position, camera->WorldToScreenPoint(c.topLeftUvAt + Vec2{c.flipX ? -1.0f : 1.0f, 0}, {540, 960}));
        const Bounds bounds = r->bounds();
        EXPECT_NEAR(bounds.size().x, 1, 1e-4f);
        // The unflipped centre is half the size from the pivot, (0.5, 1), and each flip changes
        // the sign of its own axis.
        EXPECT_NEAR(bounds.center.x, c.flipX ? -0.5f : 0.5f, 1e-4f);
        EXPECT_NEAR(bounds.center.y, c.flipY ? -1.0f : 1.0f, 1e-4f);
        // The sprite has to be gone before the next row renders, or that row would find two
        // batches instead of one.
        DestroyImmediate(r->gameObject());
    }
}

TEST_F(SceneRendererTest, MaterialEffectsReplaceTheSpriteAndUnknownOnesWarnOnce) {
    SpriteRenderer* r = AddSprite("Wipe", {0, 0}, {20, 20});
    r->material = Material(MaterialEffects::kCircleWipe);
    r->material->SetFloat("_Progress", 0.5f);
    SceneRenderer::Render(ctx);
    // The number of batches is left open, as an effect may draw several; the check only guards the
    // index below.
    ASSERT_FALSE(ctx.batches.empty());
    EXPECT_EQ(ctx.batches[0].sprite, "");  // flat triangles, not the sprite

    r->material = Material("NoSuchEffect");
    // Capturing starts just before the two renders with the unknown effect, so the count covers
    // both of them.
    LogCapture log;
    RecordingContext again, third;
    SceneRenderer::Render(again);
    SceneRenderer::Render(third);
    // An unknown effect falls back to drawing the plain sprite.
    EXPECT_EQ(again.SpriteOrder(), (std::vector<std::string>{"white"}));
    EXPECT_EQ(log.Count("NoSuchEffect"), 1);
}

TEST_F(SceneRendererTest, OverlaysDrawOverTheWorldBySortKey) {
    std::vector<int> order;
    Layer top(10, order), bottom(-3, order), middle(0, order);
    RenderService& service = Engine::Get().Service<RenderService>();
    // Added as 10, -3, 0 so that the order of adding differs from the key order -3, 0, 10.
    service.AddOverlay(&top);
    service.AddOverlay(&bottom);
    service.AddOverlay(&middle);
    service.AddOverlay(&middle);  // once only
    AddSprite("World", {0, 0});
    SceneRenderer::Render(ctx);
    EXPECT_EQ(order, (std::vector<int>{-3, 0, 10}));
    EXPECT_EQ(ctx.batches.size(), 1u);
    // Three texts and not four: the layer added twice is drawn once.
    EXPECT_EQ(ctx.texts.size(), 3u);

    service.RemoveOverlay(&middle);
    // Only the key list is cleared. The context still holds the first render, so its counts are
    // not checked again.
    order.clear();
    SceneRenderer::Render(ctx);
    EXPECT_EQ(order, (std::vector<int>{-3, 10}));
    // The layers are locals and end before the fixture's engine does, so they are taken out while
    // they still exist.
    service.RemoveOverlay(&top);
    service.RemoveOverlay(&bottom);
}

TEST_F(SceneRendererTest, WithoutAMainCameraOnlyOverlaysDrawAndThatIsSaidOnce) {
    camera->SetEnabled(false);
    AddSprite("World", {0, 0});
    std::vector<int> order;
    Layer ui(0, order);
    Engine::Get().Service<RenderService>().AddOverlay(&ui);
    LogCapture log;
    SceneRenderer::Render(ctx);
    SceneRenderer::Render(ctx);
    EXPECT_TRUE(ctx.batches.empty());
    // The frame is still cleared, but to black and not to the blue of the disabled camera.
    EXPECT_EQ(ctx.clears[0], Color::black());
    // One overlay drawn in each of two renders makes 2, while the missing camera is logged just
    // once.
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(log.Count("MainCamera"), 1);
    Engine::Get().Service<RenderService>().RemoveOverlay(&ui);
}

TEST_F(SceneRendererTest, TheLoopDrawsInItsRenderPhaseOnlyWhileATargetIsSet) {
    AddSprite("World", {0, 0});
    RenderService& service = Engine::Get().Service<RenderService>();
    engine.Step();
    EXPECT_TRUE(ctx.batches.empty());  // headless: nothing drawn
    service.SetFrameTarget(&ctx);
    engine.Step();
    // The service holds a plain pointer to ctx, and ctx, declared after engine, is destroyed
    // before it. Clearing the target keeps the engine from being left with a dead pointer.
    service.SetFrameTarget(nullptr);
    EXPECT_EQ(ctx.SpriteOrder(), (std::vector<std::string>{"white"}));
    engine.Step();
    // Still the one batch from the middle step: once the target is cleared, stepping draws nothing
    // more.
    EXPECT_EQ(ctx.batches.size(), 1u);
}
