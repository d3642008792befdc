// The orthographic camera: the view is 2 x orthographicSize tall around the camera, screen
// points (origin bottom-left) and world points map both ways, and "main" is the first enabled
// camera tagged "MainCamera".
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// Checks the mapping between pixels and world units, the choice made by Camera::main(), and that
// the screen size lasts only as long as its Engine. Neither this helper nor Screen is handed an
// engine, so each test has one alive before using them. Cameras are tagged "MainCamera" unless a
// test asks otherwise, and points are compared with a tolerance because the mapping is float
// arithmetic.
Camera* MakeCamera(const char* name, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<Camera>();
}

// The tolerance is absolute and in the unit of the points compared: world units for some callers,
// pixels for others.
void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
    struct Case {
        Vec2 position;
        float rotation;
        float size;
        int w, h;
    };
    const Case cases[] = {
        {{0, 0}, 0, 5, 540, 960},
        {{3, -7.5f}, 0, 2.5f, 540, 960},
        {{-12, 4}, 0, 8, 1920, 1080},
        {{1, 1}, 30, 5, 600, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size << " at " << c.position.x);
        // A new engine for each row, so no camera or screen size carries over from the row before.
        Engine engine;
        Screen::SetSize(c.w, c.h);
        Camera* cam = MakeCamera("Main Camera");
        cam->transform()->SetPosition(c.position);
        cam->transform()->SetLocalRotation(c.rotation);
        cam->orthographicSize = c.size;
        const Vec2 centre{c.w * 0.5f, c.h * 0.5f};
        // The centre maps to the camera's position whatever the size or rotation, so this holds
        // for the rotated row too.
        ExpectNear(cam->ScreenToWorldPoint(centre), c.position);
        for (Vec2 screen : {Vec2{0, 0}, Vec2{static_cast<float>(c.w), static_cast<float>(c.h)}, Vec2{17, 300}})
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen, 2e-2f);
        EXPECT_NEAR(cam->aspect(), static_cast<float>(c.w) / c.h, 1e-6f);
        // With rotation the edges are no longer straight up or sideways from the camera, so these
        // offsets hold only at 0 degrees.
        if (c.rotation == 0) {
            // orthographicSize is half the view height; the width follows the aspect.
            ExpectNear(cam->ScreenToWorldPoint({centre.x, static_cast<float>(c.h)}), c.position + Vec2{0, c.size});
            // In the first row the aspect is 540 / 960 = 0.5625, so the bottom-left corner is at
            // (-2.8125, -5).
            ExpectNear(cam->ScreenToWorldPoint({0, 0}), c.position - Vec2{c.size * cam->aspect(), c.size});
        }
    }
}

TEST(Camera, AnOffscreenFrameOfAnotherSizeShowsTheSameView) {
    Engine engine;
    Camera* cam = MakeCamera("Main Camera");
    cam->orthographicSize = 4;
    // Twice the pixels, same world: the top edge is still 4 units up.
    ExpectNear(cam->ScreenToWorldPoint({540, 1920}, {1080, 1920}), {0, 4});
    // 1920 pixels over a view 2 x 4 = 8 units tall is 240 pixels a unit.
    EXPECT_NEAR(cam->PixelsPerUnit({1080, 1920}), 240.0f, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Other", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* off = MakeCamera("Off");
    // Off and Hidden are both made before First, so First can win only if a disabled camera and
    // one on an inactive object are passed over.
    off->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden");
    hidden->gameObject()->SetActive(false);
    Camera* first = MakeCamera("First");
    MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    off->SetEnabled(true);
    // Off takes over at once: its place comes from when it was made, not from when it was enabled.
    EXPECT_EQ(Camera::main(), off);
    (void)untagged;
}

TEST(Screen, SizeBelongsToTheEngineContext) {
    // Held in an optional so the test can end one engine and start another in the same scope.
    std::optional<Engine> engine{std::in_place};
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    Screen::SetSize(800, 600);
    Screen::SetSize(0, 100);  // not a size: ignored
    // The zero width rejects the whole call, so the height stays 600 and does not become 100.
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    engine.reset();
    engine.emplace();
    EXPECT_EQ(Screen::width(), 540);
}
