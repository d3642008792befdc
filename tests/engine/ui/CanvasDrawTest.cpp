// What canvases put into the frame: screen canvases over the world by sort order, scaled
// and faded; world canvases through the camera; filled images cut to their fill amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace ui_test;

namespace {

// Renders small scenes through SceneRenderer::Render into a RecordingContext and checks the
// recorded quads and texts, so no real pixels are needed. SetUp gives the tests a main camera and
// a world sprite; that sprite is drawn first, so ctx.quads[0] is the world and canvas quads start
// at index 1. A test that renders again calls ctx.Reset() before it, so that order and indices
// count from the new frame. Expected boxes are in pixels of a 540 x 960 frame, with y growing
// upwards.
class CanvasDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();  // 96 pixels per unit, world (0, 0) at the centre
        auto* sea = GameObject::Create("Sea")->AddComponent<SpriteRenderer>();
        sea->sprite = "white";
        sea->sortingOrder = 1000;  // sprite orders never lift the world over a canvas
    }

    // The pixel box of a drawn quad: left, bottom, width, height.
    static Rect Box(const RecordingContext::Quad& q) {
        // Relies on the vertex order: 0 is the top left corner, 2 the one diagonally opposite.
        // With y upwards the height is top minus bottom. This holds for upright quads, not for
        // rotated ones.
        const Vec2 topLeft = q.vertices[0].position, bottomRight = q.vertices[2].position;
        return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    }
    static void ExpectBox(const Rect& actual, const Rect& expected, float tol = 1e-2f) {
        EXPECT_NEAR(actual.x, expected.x, tol);
        EXPECT_NEAR(actual.y, expected.y, tol);
        EXPECT_NEAR(actual.width, expected.width, tol);
        EXPECT_NEAR(actual.height, expected.height, tol);
    }

    Engine engine;
    Camera* camera = nullptr;
    RecordingContext ctx;
};

}  // namespace

TEST_F(CanvasDrawTest, ScreenCanvasesDrawOverTheWorldBySortOrder) {
    Canvas* popup = MakeCanvas("Popup", 10);
    MakeImage("PopupBack", popup->transform())->sprite = "white";
    Canvas* hud = MakeCanvas("HUD", 0);
    ui::Image* panel = MakeImage("Panel", hud->transform(), {0, -200}, {200, 100});
    panel->color = Color{1, 0, 0, 1};
    auto* label = MakeRect("Label", panel->transform(), {}, {200, 100})->gameObject()->AddComponent<Text>();
    label->SetText("分数");
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    ui::Image* hidden = MakeImage("Hidden", hud->transform());
    hidden->gameObject()->SetActive(false);
    MakeImage("Off", hud->transform())->SetEnabled(false);

    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white", "quad:", "text:分数", "quad:white"}));
    ASSERT_EQ(ctx.quads.size(), 3u);
    // The offset {0, -200} from the centre (270, 480) puts the middle at (270, 280); 200 x 100
    // around it spans x 170..370 and y 230..330.
    ExpectBox(Box(ctx.quads[1]), {170, 230, 200, 100});
    EXPECT_EQ(ctx.quads[1].vertices[0].color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(ctx.texts.size(), 1u);
    ExpectBox(ctx.texts[0].box, {170, 230, 200, 100});
    EXPECT_EQ(ctx.texts[0].fontSize, 30);
    EXPECT_EQ(ctx.texts[0].anchor, TextAnchor::MiddleCenter);

    // Groups fade their branch; a disabled canvas draws nothing; orders can change at run time.
    hud->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // At -1 the popup goes below the HUD at 0 but stays above the world, which moves the panel
    // from quads[1] to quads[2].
    popup->sortingOrder = -1;
    ctx.Reset();
    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white", "quad:white", "quad:", "text:分数"}));
    // Nested groups multiply: 0.5 on the HUD times 0.5 on the panel gives 0.25, for the panel's
    // own quad and the text under it.
    EXPECT_FLOAT_EQ(ctx.quads[2].vertices[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(ctx.texts[0].color.a, 0.25f);
    popup->SetEnabled(false);
    ctx.Reset();
    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white", "quad:", "text:分数"}));
}

TEST_F(CanvasDrawTest, ScaledCanvasDrawsInFramePixels) {
    Canvas* hud = MakeCanvas("HUD");
    hud->gameObject()->AddComponent<CanvasScaler>();  // 1080 x 1920 reference on a 540 x 960 frame
    RectTransform* corner = MakeRect("Corner", hud->transform(), {-20, -20}, {200, 100});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->gameObject()->AddComponent<ui::Image>();
    auto* label = MakeRect("Label", corner, {}, {200, 100})->gameObject()->AddComponent<Text>();
    label->SetText("3/10");
    label->fontSize = 40;

    SceneRenderer::Render(ctx);
    ASSERT_EQ(ctx.quads.size(), 2u);
    // The scale is 540 / 1080 = 0.5, so the gap of 20 to the top right corner becomes 10 pixels
    // and the size 100 x 50. The right edge lies at 530 and the top at 950, hence 430 and 900.
    ExpectBox(Box(ctx.quads[1]), {430, 900, 100, 50});
    ASSERT_EQ(ctx.texts.size(), 1u);
    EXPECT_EQ(ctx.texts[0].fontSize, 20);
}

TEST_F(CanvasDrawTest, WorldCanvasDrawsThroughTheCameraUnderScreenCanvases) {
    // Its -5 is far below the bar's 50, yet the HUD has to draw last: the order does not lift a
    // world canvas over a screen canvas.
    Canvas* hud = MakeCanvas("HUD", -5);
    MakeImage("Top", hud->transform(), {}, {10, 10});
    Canvas* bar = MakeCanvas("HungerCanvas", 50, RenderMode::WorldSpace);
    auto* rect = static_cast<RectTransform*>(bar->transform());
    rect->SetSizeDelta({200, 100});
    // 200 x 100 canvas units at 0.01 make 2 x 1 world units; centred on (2, 1) they span x 1..3
    // and y 0.5..1.5, the corners used below.
    rect->SetLocalScale({0.01f, 0.01f, 1});
    rect->SetPosition({2, 1});
    RectTransform* fill = RectTransform::Create("Fill", rect);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<ui::Image>();
    auto* text = MakeRect("Name", rect, {}, {200, 100})->gameObject()->AddComponent<Text>();
    text->SetText("饥饿");
    text->fontSize = 30;

    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white", "quad:", "text:饥饿", "quad:"}));
    const Vec2 lo = camera->WorldToScreenPoint({1, 0.5f}), hi = camera->WorldToScreenPoint({3, 1.5f});
    ExpectBox(Box(ctx.quads[1]), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    // The product is 28.8, recorded as the whole size 29.
    EXPECT_EQ(ctx.texts[0].fontSize, 29);  // 30 units x 0.01 x 96 pixels per unit

    // Following the camera.
    camera->transform()->SetPosition({1, 0});
    ctx.Reset();
    SceneRenderer::Render(ctx);
    // lo and hi were taken before the camera moved. One unit to the right shifts the picture 96
    // pixels to the left and leaves its size alone.
    ExpectBox(Box(ctx.quads[1]), {lo.x - 96, lo.y, hi.x - lo.x, hi.y - lo.y});
}

TEST_F(CanvasDrawTest, FilledImageShowsItsFillAmount) {
    struct Case {
        const char* what;
        ImageType type;
        FillMethod method;
        int origin;
        float amount;
        // Differs from amount where the setter clamps to 0..1: 1.5 reads back as 1, -1 as 0.
        float kept;            // the fill amount read back
        Rect box;              // pixels; width 0: nothing drawn
        // v counts down from the top while box.y counts up, so the bottom half has v 0.5..1 and
        // the top half 0..0.5.
        float u0, u1, v0, v1;  // texture part, rows from the top
    };
    // The image spans x 170..370 and y 430..530.
    const Case cases[] = {
        {"from the left", ImageType::Filled, FillMethod::Horizontal, 0, 0.25f, 0.25f, {170, 430, 50, 100}, 0, 0.25f, 0, 1},
        {"from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.25f, 0.25f, {320, 430, 50, 100}, 0.75f, 1, 0, 1},
        {"from the bottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, 0.5f, {170, 430, 200, 50}, 0, 1, 0.5f, 1},
        {"from the top", ImageType::Filled, FillMethod::Vertical, 1, 0.5f, 0.5f, {170, 480, 200, 50}, 0, 1, 0, 0.5f},
        {"over full", ImageType::Filled, FillMethod::Horizontal, 0, 1.5f, 1, {170, 430, 200, 100}, 0, 1, 0, 1},
        {"below empty", ImageType::Filled, FillMethod::Horizontal, 0, -1, 0, {}, 0, 0, 0, 0},
        {"empty", ImageType::Filled, FillMethod::Horizontal, 0, 0, 0, {}, 0, 0, 0, 0},
        {"a simple image ignores the fill", ImageType::Simple, FillMethod::Horizontal, 0, 0.25f, 0.25f,
         {170, 430, 200, 100}, 0, 1, 0, 1},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    ui::Image* image = MakeImage("Bar", canvas->transform(), {}, {200, 100});
    image->sprite = "white";
    // One image serves the whole table, so type, method, origin and amount are all set per case;
    // one left out would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.kept);
        ctx.Reset();
        SceneRenderer::Render(ctx);
        if (c.box.width == 0) {
            EXPECT_EQ(ctx.quads.size(), 1u);  // the world's sprite only
            continue;
        }
        ASSERT_EQ(ctx.quads.size(), 2u);
        const auto& q = ctx.quads[1];
        // A quarter of 200 is 50 pixels; from the right the strip starts at 370 - 50 = 320 and
        // shows u 0.75..1. The picture is cut, not squeezed.
        ExpectBox(Box(q), c.box);
        ExpectNear(q.vertices[0].uv, {c.u0, c.v0});
        ExpectNear(q.vertices[2].uv, {c.u1, c.v1});
    }
}

TEST_F(CanvasDrawTest, ImageWithAWipeMaterialDrawsTheEffectOverItsRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    ui::Image* image = MakeImage("Wipe", canvas->transform(), {}, {200, 100});  // x 170..370, y 430..530
    image->sprite = "white";
    image->material = Material(MaterialEffects::kCircleWipe);

    // Closed: flat triangles, no sprite, spanning exactly the image's pixels (after the world's sea).
    image->material->SetFloat("_Progress", 0);
    SceneRenderer::Render(ctx);
    ASSERT_GE(ctx.quads.size(), 2u);
    Vec2 lo = ctx.quads[1].vertices[0].position, hi = lo;
    // Starts at 1 to leave out the sea. The number of quads the effect uses is left open, so their
    // common bounds are compared.
    for (size_t i = 1; i < ctx.quads.size(); ++i) {
        const auto& q = ctx.quads[i];
        EXPECT_EQ(q.sprite, "");
        for (const DrawVertex& v : q.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
    }
    ExpectBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, {170, 430, 200, 100});

    // Open: nothing of it is drawn; an unknown effect falls back to the picture.
    image->material->SetFloat("_Progress", 1);
    ctx.Reset();
    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white"}));  // the world's sea only
    // Replaces the fully open wipe, which drew nothing, so the second quad expected below can come
    // from the fallback alone.
    image->material = Material("NoSuchEffect");
    ctx.Reset();
    SceneRenderer::Render(ctx);
    EXPECT_EQ(ctx.order, (std::vector<std::string>{"quad:white", "quad:white"}));
}
