// Rectangles laid out against their parents, canvases spanning the frame, and screen points
// turned into widget space and back.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

using namespace ui_test;

namespace {

// Left edge, bottom edge, width and height of a child in its parent's local space.
Rect InParent(const RectTransform* rt) {
    const Rect r = rt->rect();
    const Vec2 p = rt->localPosition().xy();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect inParent;  // the parent spans (-200, -100) to (200, 100)
    Vec2 offsetMin, offsetMax;
};

}  // namespace

TEST(RectTransform, LaysOutAgainstTheParentRect) {
    const LayoutCase cases[] = {
        {"point anchor at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {-40, -5, 100, 50}, {-40, -5}, {60, 45}},
        {"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {-195, -95, 100, 50}, {5, 5},
         {105, 55}},
        {"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {140, 40, 50, 50}, {-60, -60},
         {-10, -10}},
        {"stretched both ways, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190},
         {10, 5}, {-10, -5}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, 60, 400, 40}, {0, -40},
         {0, 0}},
        {"stretched, pivot off centre, moved", {0.25f, 0}, {0.75f, 1}, {0, 0}, {10, 0}, {0, -100},
         {-90, -100, 200, 100}, {10, 0}, {10, -100}},
    };
    Engine engine;
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta({400, 200});
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = RectTransform::Create(c.what, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(InParent(rt), c.inParent);
        ExpectNear(rt->offsetMin(), c.offsetMin);
        ExpectNear(rt->offsetMax(), c.offsetMax);

        // Writing the offsets back gives the same rectangle.
        RectTransform* twin = RectTransform::Create("twin", parent);
        twin->SetAnchors(c.anchorMin, c.anchorMax);
        twin->SetPivot(c.pivot);
        twin->SetOffsetMin(c.offsetMin);
        twin->SetOffsetMax(c.offsetMax);
        ExpectRect(InParent(twin), c.inParent);
        ExpectNear(twin->anchoredPosition(), c.anchoredPosition);
        ExpectNear(twin->sizeDelta(), c.sizeDelta);
    }
}

TEST(RectTransform, FollowsParentResizeAndKeepsDirectMoves) {
    Engine engine;
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* panel = RectTransform::Create("Panel", parent);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* corner = MakeRect("Corner", panel, {-10, -10}, {20, 20});
    corner->SetAnchors({1, 1}, {1, 1});
    ExpectRect(InParent(corner), {180, 80, 20, 20});

    // A plain transform move is an anchored move.
    corner->SetLocalPosition({corner->localPosition().x - 30, corner->localPosition().y, 0});
    ExpectNear(corner->anchoredPosition(), {-40, -10});

    parent->SetSizeDelta({600, 300});
    ExpectRect(InParent(panel), {-300, -150, 600, 300});
    ExpectRect(InParent(corner), {250, 130, 20, 20});
    ExpectNear(corner->anchoredPosition(), {-40, -10});

    // Reparenting that keeps the local pose keeps the anchored layout, against the new parent.
    RectTransform* other = RectTransform::Create("Other");
    other->SetSizeDelta({100, 100});
    corner->SetParent(other, false);
    corner->ForceUpdateRectTransforms();
    ExpectRect(InParent(corner), {0, 30, 20, 20});
}

TEST(RectTransform, ScreenCanvasSpansTheFrameInReferenceUnits) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0, 0.5f},        // the reference shape at half size
        {1080, 1080, 0, 1.0f},      // keep the width
        {1080, 1080, 1, 0.5625f},   // keep the height
        {1080, 1080, 0.5f, 0.75f},  // halfway in log space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Engine engine;
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = c.match;
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas->size(), {c.width / c.scale, c.height / c.scale}, 1e-2f);

        // A 100-unit square in the top-right corner ends at the frame's corner, in pixels.
        RectTransform* box = MakeRect("Box", canvas->transform(), {0, 0}, {100, 100});
        box->SetAnchors({1, 1}, {1, 1});
        box->SetPivot({1, 1});
        Vec2 corners[4];
        box->GetWorldCorners(corners);
        const float side = 100 * c.scale;
        ExpectNear(corners[0], {c.width - side, c.height - side}, 1e-2f);
        ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height)}, 1e-2f);
    }
}

TEST(RectTransform, CanvasFollowsAFrameResize) {
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* bar = RectTransform::Create("Bar", canvas->transform());
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({0, 50});
    Screen::SetSize(800, 600);
    engine.Step();
    Vec2 corners[4];
    bar->GetWorldCorners(corners);
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {800, 50});
}

// Each rectangle remembers whether its object has a canvas and whether its parent is a
// rectangle; every change to the components or the hierarchy must be seen at the next read.
TEST(RectTransform, RectanglesFollowComponentAndHierarchyChanges) {
    Engine engine;
    Screen::SetSize(800, 600);
    RectTransform* frame = MakeRect("Frame", nullptr, {0, 0}, {200, 100});
    RectTransform* fill = RectTransform::Create("Fill", frame);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    auto expectFillSize = [&](Vec2 size, const char* step) {
        SCOPED_TRACE(step);
        ExpectNear(fill->size(), size);
        fill->ForceUpdateRectTransforms();
        ExpectNear(fill->size(), size);
    };
    expectFillSize({200, 100}, "a plain parent");

    auto* canvas = frame->gameObject()->AddComponent<Canvas>();
    expectFillSize({800, 600}, "the parent became a screen canvas");
    Screen::SetSize(640, 480);
    expectFillSize({640, 480}, "the frame was resized");
    DestroyImmediate(canvas);
    frame->SetSizeDelta({300, 120});
    expectFillSize({300, 120}, "the canvas was removed and the parent resized");

    GameObject* plain = GameObject::Create("Plain");
    fill->SetParent(plain->transform(), false);
    expectFillSize({0, 0}, "moved under a plain transform");
    fill->SetParent(frame, false);
    expectFillSize({300, 120}, "moved back");
    RectTransform* late = RectTransform::Create("Late", plain->transform());
    late->SetAnchors({0, 0}, {1, 1});
    ExpectNear(late->size(), {100, 100});
    late->SetParent(frame, false);
    ExpectNear(late->size(), {400, 220});  // made under a plain transform, now under a rectangle
    fill->SetParent(plain->transform(), false);
    plain->AddComponent<RectTransform>()->SetSizeDelta({50, 40});
    expectFillSize({50, 40}, "the plain parent's transform became a rectangle");

    // A copy remembers nothing of the original's parent or components.
    auto* copy = CachedCast<RectTransform>(Instantiate(fill->gameObject(), plain->transform())->transform());
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->size(), {50, 40});
}

// A frame's layout pass only redoes the rectangles when something they hang on changed; each
// such change must show at the next frame.
TEST(RectTransform, FramesRelayTheTreeWhenWhatItHangsOnChanges) {
    Engine engine;
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();  // 1080 x 1920: half scale
    RectTransform* wide = MakeRect("Wide", canvas->transform(), {0, 0}, {400, 400});
    RectTransform* narrow = MakeRect("Narrow", canvas->transform(), {0, 0}, {200, 200});
    RectTransform* tag = MakeRect("Tag", narrow, {0, 0}, {20, 20});
    tag->SetAnchors({1, 1}, {1, 1});
    tag->SetPivot({1, 1});
    auto topRight = [](const RectTransform* rt) {
        Vec2 corners[4];
        rt->GetWorldCorners(corners);
        return corners[2];
    };
    engine.Step();
    ExpectNear(topRight(tag), {320, 530});

    tag->SetParent(wide, false);
    engine.Step();
    ExpectNear(topRight(tag), {370, 580});  // against its new parent

    scaler->referenceResolution = {540, 960};
    engine.Step();
    ExpectNear(topRight(tag), {470, 680});  // one canvas unit per pixel now

    canvas->transform()->SetLocalPosition({0, 0, 0});
    engine.Step();
    ExpectNear(topRight(tag), {470, 680});  // the canvas is put back over the frame

    canvas->renderMode = RenderMode::WorldSpace;
    canvas->transform()->SetLocalPosition({0, 0, 0});
    engine.Step();
    ExpectNear(topRight(tag), {200, 200});  // an ordinary rectangle, where it was put
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    engine.Step();
    ExpectNear(topRight(tag), {470, 680});
}

TEST(RectTransformUtility, ScreenPointsRoundTripOnScreenAndWorldCanvases) {
    Engine engine;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    cam->transform()->SetPosition({1, 0});

    Canvas* screen = MakeCanvas("Screen", 0, RenderMode::ScreenSpaceCamera);
    screen->worldCamera = camera;
    screen->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* onScreen = MakeRect("OnScreen", screen->transform(), {100, -200}, {300, 120});
    onScreen->SetLocalRotation(30);

    Canvas* world = MakeCanvas("World", 0, RenderMode::WorldSpace);
    auto* worldRect = static_cast<RectTransform*>(world->transform());
    worldRect->SetSizeDelta({200, 100});
    worldRect->SetLocalScale({0.01f, 0.01f, 1});
    worldRect->SetPosition({2, 1});
    RectTransform* onWorld = MakeRect("OnWorld", worldRect, {50, 0}, {80, 40});
    engine.Step();

    for (RectTransform* rt : {onScreen, onWorld}) {
        SCOPED_TRACE(rt->gameObject()->name());
        for (Vec2 local : {Vec2{0, 0}, Vec2{-30, 15}, Vec2{39, -19}}) {
            const Vec2 screenPoint = RectTransformUtility::WorldToScreenPoint(rt, rt->TransformPoint(local));
            Vec2 back;
            ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, back));
            ExpectNear(back, local, 1e-2f);
            EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint));
        }
        const Vec2 outside = RectTransformUtility::WorldToScreenPoint(rt, rt->TransformPoint({0, 70}));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, outside));
    }
    // The world canvas child's centre is 0.5 world units right of the canvas centre.
    ExpectNear(RectTransformUtility::WorldToScreenPoint(onWorld, onWorld->TransformPoint({0, 0})),
               camera->WorldToScreenPoint({2.5f, 1}), 1e-2f);
    Vec2 unused;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, unused));
}

namespace {

// Reads the pointer in its parent's rectangle, as a joystick knob does.
class Knob : public Component, public IPointerDownHandler, public IDragHandler {
public:
    bool WantsUpdates() const override { return false; }
    void OnPointerDown(PointerEventData& d) override { Read(d, pressLocal); }
    void OnDrag(PointerEventData& d) override { Read(d, dragLocal); }
    Vec2 pressLocal, dragLocal;

private:
    void Read(const PointerEventData& d, Vec2& out) const {
        const auto* parent = dynamic_cast<const RectTransform*>(transform()->parent());
        EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, d.position, d.pressEventCamera(), out));
    }
};

}  // namespace

TEST(RectTransformUtility, PointerInAWidgetOfAScaledCameraCanvas) {
    Engine engine;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cam = GameObject::Create("UICamera");
    auto* camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({40, -7});  // the camera only names the canvas's camera
    Canvas* canvas = MakeCanvas("Controls", 0, RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = camera;
    canvas->gameObject()->AddComponent<CanvasScaler>();  // half a canvas unit per pixel here
    RectTransform* pad = MakeRect("Pad", canvas->transform(), {-200, -400}, {400, 400});
    auto* knob = MakeImage("Knob", pad, {}, {100, 100})->gameObject()->AddComponent<Knob>();

    // The pad's centre is (270 - 100, 480 - 200) in pixels.
    PointerDriver pointer(engine);
    pointer.Press({170 + 5, 280 - 10});
    ExpectNear(knob->pressLocal, {10, -20});
    pointer.MoveTo({170 + 50, 280});
    ExpectNear(knob->dragLocal, {100, 0});
    pointer.Release({170 + 50, 280});
}
