// The real renderer, offscreen: sprites land on the pixels the camera maps them to, in draw
// order, over the camera's background; the circle wipe covers what it should; PNGs are written
// and read back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Renders small scenes of coloured squares without a window and compares single pixels with the
// colours expected there. The fixture sets up one camera and helpers that place a square in world
// units and read the pixel under a world point, so the checks hold at any picture size. Most
// scenes are drawn as they stand, without stepping the engine; a step is used where the end of a
// frame matters. The last two tests go further, to a file on disk and to every pixel of a frame.
constexpr Color kSea{0, 0, 1, 1};

// Compares channel by channel, alpha included. The default tolerance of 0.02 is about 5 steps of
// an 8-bit channel, enough for rounding but not for a wrong blend.
bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

class OffscreenTest : public ::testing::Test {
protected:
    // The view is 10 units high, y from -4 to 6. At 9:16 it is 5.625 wide, x from -2.81 to 2.81,
    // and a 270 x 480 picture has 48 pixels to the unit. Points picked for a test must lie inside
    // it.
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 1});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kSea;
    }

    // The scale is the edge length in world units, centred on the given point: size 2 at (1, 2)
    // covers x 0 to 2 and y 1 to 3.
    SpriteRenderer* Square(const char* name, Vec2 at, float size, Color color, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale({size, size, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = "white";
        r->color = color;
        r->sortingOrder = order;
        return r;
    }

    // Passes the picture's own size to the camera, because Screen keeps the game's size and would
    // give the wrong pixel for a smaller picture.
    Color At(const Image& img, Vec2 world) const {
        return img.AtScreenPoint(camera->WorldToScreenPoint(world, {static_cast<float>(img.width), static_cast<float>(img.height)}));
    }

    Engine engine;
    Camera* camera = nullptr;
};

// Gone at the end of the first frame it updates in.
struct Fleeting : Component {
    void Update() override { Destroy(gameObject()); }
};

}  // namespace

TEST_F(OffscreenTest, StepAndCaptureShowsTheFrameBeforeItsEndOfFrameDestroys) {
    Square("Spark", {0, 1}, 2, Color::red())->gameObject()->AddComponent<Fleeting>();
    Image frame = Offscreen::StepAndCapture(270, 480);  // its Update destroys it, at the end of this frame
    EXPECT_TRUE(Near(At(frame, {0, 1}), Color::red()));
    // RenderFrame draws without stepping, so this shows the scene as the captured frame left it,
    // with the spark gone.
    EXPECT_TRUE(Near(At(Offscreen::RenderFrame(270, 480), {0, 1}), kSea));
    EXPECT_EQ(Screen::width(), 540);  // the frame size was the picture's only while it was drawn
}

TEST_F(OffscreenTest, SpritesAreDrawnWhereTheCameraPutsThemOverTheBackground) {
    Square("Red", {1, 2}, 2, Color::red());
    Square("Green", {-2, -2}, 1, Color::green());
    // The same picture at two sizes: positions scale with the frame.
    for (Vec2 size : {Vec2{540, 960}, Vec2{270, 480}}) {
        SCOPED_TRACE(size.x);
        Image img = Offscreen::RenderFrame(static_cast<int>(size.x), static_cast<int>(size.y));
        ASSERT_EQ(img.width, static_cast<int>(size.x));
        EXPECT_TRUE(Near(At(img, {1, 2}), Color::red()));
        // Each edge is probed from both sides. The red square ends at x = 2 and y = 3, so 1.85 and
        // 2.85 are inside and 2.15 and 3.15 outside, about 7 pixels from the edge in the small
        // picture.
        EXPECT_TRUE(Near(At(img, {1.85f, 2.85f}), Color::red()));
        EXPECT_TRUE(Near(At(img, {2.15f, 2}), kSea));
        EXPECT_TRUE(Near(At(img, {1, 3.15f}), kSea));
        EXPECT_TRUE(Near(At(img, {-2, -2}), Color::green()));
        EXPECT_TRUE(Near(At(img, {-2.6f, -2}), kSea));
        EXPECT_TRUE(Near(img.At(0, 0), kSea));
        EXPECT_TRUE(Near(img.At(img.width - 1, img.height - 1), kSea));
    }
}

TEST_F(OffscreenTest, LaterInTheDrawOrderCoversEarlierAndTintsBlend) {
    SpriteRenderer* low = Square("Low", {0, 0}, 2, Color::red(), 0);
    SpriteRenderer* high = Square("High", {0.5f, 0}, 2, Color::green(), 1);
    // Low covers x -1 to 1 and High -0.5 to 1.5, so x = 0.2 lies in both and shows whichever is
    // drawn last.
    EXPECT_TRUE(Near(At(Offscreen::RenderFrame(270, 480), {0.2f, 0}), Color::green()));
    low->sortingOrder = 2;
    EXPECT_TRUE(Near(At(Offscreen::RenderFrame(270, 480), {0.2f, 0}), Color::red()));
    low->SetEnabled(false);
    high->color = Color{1, 1, 1, 0.5f};
    const Color half = At(Offscreen::RenderFrame(270, 480), {0.2f, 0});
    // Half-transparent white over blue: red and green are 0.5 * 1 + 0.5 * 0 = 0.5, blue is 0.5 +
    // 0.5 = 1. The frame itself stays opaque.
    EXPECT_TRUE(Near(half, Color{0.5f, 0.5f, 1, 1}, 0.03f)) << half.r << " " << half.g << " " << half.b;
}

TEST_F(OffscreenTest, CircleWipeCoversAllAtZeroNothingAtOneAndOutsideTheCircleBetween) {
    // A black panel over the whole view, as the scene transition uses it.
    SpriteRenderer* panel = Square("Wipe", {0, 1}, 12, Color::black(), 10);
    panel->material = Material(MaterialEffects::kCircleWipe);
    // A reference into the panel's own material, so the values set in the loop reach the next
    // render without assigning it again.
    Material& m = *panel->material;
    // The panel spans x -6 to 6 and y -5 to 7, so inner is at (7/12, 4/12). In fractions it lies
    // about 0.19 from the middle and corner about 0.47, which is why a growing hole uncovers them
    // in that order. The corner point is also just inside the camera's view.
    const Vec2 centre{0, 1}, inner{1, -1}, corner{2.7f, 5.9f};  // panel fractions (.5,.5) (.58,.33) (.73,.91)
    struct Case {
        float progress;
        Vec2 centrePoint;
        bool centreCovered, innerCovered, cornerCovered;
    };
    const Case cases[] = {
        {0.0f, {0.5f, 0.5f}, true, true, true},
        {0.2f, {0.5f, 0.5f}, false, true, true},
        {0.5f, {0.5f, 0.5f}, false, false, true},
        {1.0f, {0.5f, 0.5f}, false, false, false},
        // The hole follows _CenterPoint (fractions of the panel).
        {0.1f, {7.0f / 12, 4.0f / 12}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        // The hole is centred on the inner point in the last case, so inner is open even at 0.1
        // while the panel's middle, 0.19 away, is still black.
        m.SetFloat("_Progress", c.progress);
        m.SetVector("_CenterPoint", c.centrePoint);
        m.SetFloat("_AspectRatio", 1.0f);  // the panel is square
        Image img = Offscreen::RenderFrame(270, 480);
        EXPECT_EQ(Near(At(img, centre), Color::black()), c.centreCovered);
        EXPECT_EQ(Near(At(img, inner), Color::black()), c.innerCovered);
        EXPECT_EQ(Near(At(img, corner), Color::black()), c.cornerCovered);
        // Not being black is not enough: the hole must show the background itself.
        if (!c.centreCovered) {
            EXPECT_TRUE(Near(At(img, centre), kSea));
        }
    }
}

TEST_F(OffscreenTest, PngIsWrittenAndReadsBackWithTheSamePixels) {
    Square("Red", {0, 1}, 3, Color::red());
    // The process id in the name keeps test runs in parallel from writing the same file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("offscreen_test_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Offscreen::RenderToPng(path.string(), 200, 300));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks a surface format to suit the file. RGBA32 fixes the byte order in memory as
    // r, g, b, a on any machine, which the pixel reader below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 200);
    EXPECT_EQ(rgba->h, 300);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    // At 300 pixels for 10 units the square is 90 pixels wide, x 55 to 145 and y 105 to 195, so
    // the middle is red and (2, 2) is background.
    EXPECT_TRUE(Near(pixel(100, 150), Color::red()));
    EXPECT_TRUE(Near(pixel(2, 2), kSea));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    LogCapture log;
    // The directory does not exist, so writing fails; the caller gets false and the log names the
    // file.
    EXPECT_FALSE(Offscreen::RenderToPng((std::filesystem::temp_directory_path() / "no_such_dir" / "x.png").string(), 20, 20));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "x.png"));
    EXPECT_TRUE(Offscreen::RenderFrame(0, 10).empty());
}

TEST_F(OffscreenTest, SpritesLargerThanTheFrameCoverItEvenlyTurnedOrNot) {
    // Large textures stretched over most of the frame used to crash SDL's software triangles.
    for (float size : {20.0f, 40.0f}) {
        SpriteDefinition def;
        def.name = "wall" + std::to_string(static_cast<int>(size));
        def.size = {size, size};
        def.pixelsPerUnit = 100;  // a 2000- or 2048-pixel texture
        VectorShape fill;
        fill.kind = VectorShape::Kind::Rect;
        fill.rect = {0, 0, 100, 100};
        fill.fill = Paint::Solid(Color::white());
        def.shapes.push_back(fill);
        SpriteCatalogue::Add(def);
        for (float angle : {0.0f, 30.0f}) {
            SCOPED_TRACE(testing::Message() << size << " units, turned " << angle);
            // The scale stays 1 because the definition carries the size. The farthest corner of
            // the view is about 6.4 units from the wall's centre, less than the smaller wall's
            // half width of 10, so the wall covers the frame at any angle.
            SpriteRenderer* wall = Square(def.name.c_str(), {0.7f, 1.3f}, 1, Color{1, 0, 0, 0.5f});
            wall->sprite = def.name;
            wall->transform()->SetEulerZ(angle);
            // Half red over the blue sea everywhere: a tile drawn twice or left out shows.
            const Image frame = Offscreen::RenderFrame(540, 960);
            int uneven = 0;
            // A pixel blended twice would be (0.75, 0, 0.25) and one left out (0, 0, 1); both are
            // well outside the tolerance.
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x) uneven += !Near(frame.At(x, y), Color{0.5f, 0, 0.5f, 1}, 0.03f);
            EXPECT_EQ(uneven, 0);
            // No step runs between renders, so a deferred Destroy would leave this wall under the
            // next one and spoil its blend.
            DestroyImmediate(wall->gameObject());
        }
    }
    SpriteCatalogue::Reload();  // the walls go
}
