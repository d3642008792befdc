// Pictures of the hub as a player sees it, drawn offscreen by the window's own renderer: the
// program's --screenshot, and frames of the hub booted here, where the test knows where the
// camera puts the boat and where the toast writes its text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/Scenes.h"
#include "game/core/Events.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "support/ProgramRun.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A rectangle of frame pixels, origin bottom-left like the screen, clipped to the frame.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

PixelRect AroundPoints(const std::vector<eng::Vec2>& points, int width, int height) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (eng::Vec2 p : points) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    PixelRect r;
    r.x0 = std::clamp(static_cast<int>(std::floor(minX)), 0, width);
    r.y0 = std::clamp(static_cast<int>(std::floor(minY)), 0, height);
    r.x1 = std::clamp(static_cast<int>(std::ceil(maxX)), 0, width);
    r.y1 = std::clamp(static_cast<int>(std::ceil(maxY)), 0, height);
    return r;
}

eng::Color PixelAt(const eng::Image& image, int x, int screenY) { return image.At(x, image.height - 1 - screenY); }

bool Differs(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
}

// The blue of open water, deep or shallow: blue well above red, and not below green.
bool IsSeaBlue(eng::Color c) { return c.b > c.r + 0.2f && c.b >= c.g; }

struct Difference {
    int inside = 0;   // changed pixels in the rectangle
    int outside = 0;  // changed pixels elsewhere
};

Difference Compare(const eng::Image& a, const eng::Image& b, const PixelRect& rect) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (Differs(PixelAt(a, x, y), PixelAt(b, x, y))) ++(rect.Contains(x, y) ? d.inside : d.outside);
    return d;
}

// What every picture of the hub must show: more than one flat colour, and the sea filling
// the lower part of the frame.
void ExpectLooksLikeTheHub(const eng::Image& image) {
    ASSERT_FALSE(image.empty());
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        colours.insert(uint32_t(image.rgba[i] >> 3) << 10 | uint32_t(image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 50u) << "the picture is nearly one flat colour";

    int sea = 0, counted = 0;
    for (int y = 0; y < image.height / 4; ++y)  // the bottom quarter
        for (int x = 0; x < image.width; ++x, ++counted)
            if (IsSeaBlue(PixelAt(image, x, y))) ++sea;
    EXPECT_GT(sea, counted * 7 / 10) << "the lower part of the frame is not the sea";
}


eng::Image ReadPng(const std::string& path) {
    eng::Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image = eng::Image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                    image.rgba.data() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
}

// The game booted here as the program boots it: the build list, scene 0, then the frames.
class ScreenshotFixture : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(kWidth, kHeight);
        Scenes::RegisterBuildList();
        eng::SceneManager::LoadScene(0);
        engine.LoadPendingScene();
    }
    // The renderers' picture with some of them switched off for a moment.
    eng::Image RenderWithout(const std::vector<eng::Component*>& hidden) {
        std::vector<bool> was;
        for (eng::Component* b : hidden) was.push_back(b->enabled()), b->SetEnabled(false);
        eng::Image image = eng::Offscreen::RenderFrame(kWidth, kHeight);
        for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->SetEnabled(was[i]);
        return image;
    }
};

using screenshot = ScreenshotFixture;

}  // namespace

TEST(screenshotProgram, WritesAPictureOfTheHubOfTheSizeAsked) {
    char tmpl[] = "/tmp/fb-screenshot-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    struct Case {
        std::string size;  // empty: the default
        int width, height;
    } cases[] = {{"", kWidth, kHeight}, {"--size 360x640", 360, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string png = dir + "/hub" + std::to_string(c.width) + ".png";
        ProgramRun run = RunProgram("--headless --frames 240 --data-dir " + dir + " --screenshot " + png + " " + c.size);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        eng::Image image = ReadPng(png);
        ASSERT_FALSE(image.empty()) << IMG_GetError();
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        ExpectLooksLikeTheHub(image);
    }

    // A picture that cannot be written is a failure, said so, not a silent success, and a
    // FIFO nobody reads is refused rather than waited on.
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string cannot[] = {dir + "/no/such/dir/x.png", fifo, "/dev/full", dir};
    for (const std::string& target : cannot) {
        const auto start = std::chrono::steady_clock::now();
        ProgramRun bad = RunProgram("--headless --frames 2 --data-dir " + dir + " --screenshot " + target, "timeout 30 ");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << target;
        EXPECT_EQ(bad.exitCode, 1) << target << ": " << bad.output;
        EXPECT_NE(bad.output.find("could not write"), std::string::npos) << bad.output;
    }
    std::filesystem::remove_all(dir);
}

// The very first frame the program draws is the hub's title over the sea, not the empty
// start scene (no camera, nothing but black).
TEST(screenshotProgram, TheFirstFrameIsTheTitleOverTheSea) {
    char tmpl[] = "/tmp/fb-screenshot-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string png = dir + "/first.png";
    ProgramRun run = RunProgram("--headless --frames 1 --data-dir " + dir + " --screenshot " + png);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("No enabled camera"), std::string::npos) << run.output;
    const eng::Image image = ReadPng(png);
    ExpectLooksLikeTheHub(image);
    // The start button's orange, in the lower part of the frame where the title puts it.
    int orange = 0;
    for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const eng::Color c = PixelAt(image, x, y);
            orange += c.r > 0.85f && c.g > 0.5f && c.g < 0.75f && c.b < 0.25f;
        }
    EXPECT_GT(orange, 5000) << "the title's start button";
    std::filesystem::remove_all(dir);
}

TEST(screenshotProgram, WithoutADisplayTheWindowIsRefusedButAPictureIsStillTaken) {
    char tmpl[] = "/tmp/fb-screenshot-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    // No display of any kind, and no driver asked for by name.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";

    ProgramRun window = RunProgram("--frames 5 --data-dir " + dir, noDisplay);
    EXPECT_EQ(window.exitCode, 2) << window.output;
    EXPECT_NE(window.output.find("--headless"), std::string::npos) << window.output;

    const std::string png = dir + "/hub.png";
    ProgramRun picture = RunProgram("--frames 30 --data-dir " + dir + " --screenshot " + png, noDisplay);
    EXPECT_EQ(picture.exitCode, 0) << picture.output;
    const eng::Image image = ReadPng(png);
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    std::filesystem::remove_all(dir);
}

TEST_F(screenshot, TheBoatIsDrawnWhereTheCameraPutsIt) {
    engine.RunFrames(239);
    const eng::Image frame = eng::Offscreen::StepAndCapture(kWidth, kHeight);
    ExpectLooksLikeTheHub(frame);

    eng::GameObject* boat = eng::GameObject::FindWithTag("PlayerBoat");
    ASSERT_NE(boat, nullptr);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<eng::Component*> hull;
    std::vector<eng::Vec2> corners;
    for (eng::SpriteRenderer* r : boat->GetComponentsInChildren<eng::SpriteRenderer>()) {
        // The boat's own pictures, not the player or the line standing on it.
        if (r->sprite != "boat") continue;
        hull.push_back(r);
        const eng::Bounds b = r->bounds();
        for (eng::Vec2 p : {b.min(), b.max(), eng::Vec2{b.min().x, b.max().y}, eng::Vec2{b.max().x, b.min().y}})
            corners.push_back(camera->WorldToScreenPoint(p, {float(kWidth), float(kHeight)}));
    }
    ASSERT_FALSE(hull.empty()) << "the boat has no picture";
    const PixelRect rect = AroundPoints(corners, kWidth, kHeight);
    ASSERT_GT(rect.area(), kWidth * 20) << "the camera does not show the boat";

    // Taking the hull away changes a good part of its rectangle and nothing outside it.
    const Difference d = Compare(frame, RenderWithout(hull), rect);
    EXPECT_GT(d.inside, rect.area() / 4);
    EXPECT_LT(d.outside, kWidth * kHeight / 200);
}

TEST_F(screenshot, TheToastWritesItsChineseTextInItsRectangle) {
    engine.RunFrames(200);
    const std::string notice = "金币不足";
    Arch()->SendEvent(ShowNotificationEvent(notice));
    engine.RunFrames(30);  // the line is rising
    const eng::Image frame = eng::Offscreen::StepAndCapture(kWidth, kHeight);

    eng::ui::Text* text = nullptr;
    for (eng::ui::Text* t : eng::FindObjectsOfType<eng::ui::Text>())
        if (t->text() == notice) text = t;
    ASSERT_NE(text, nullptr) << "no toast shows the notice";
    eng::ui::Canvas* canvas = text->canvas() ? text->canvas()->rootCanvas() : nullptr;
    ASSERT_NE(canvas, nullptr);
    eng::Affine2 toPixels;
    ASSERT_TRUE(canvas->WorldToPixels({float(kWidth), float(kHeight)}, toPixels));
    eng::Vec2 world[4];
    auto* textRect = dynamic_cast<eng::ui::RectTransform*>(text->transform());
    ASSERT_NE(textRect, nullptr);
    textRect->GetWorldCorners(world);
    std::vector<eng::Vec2> corners;
    for (eng::Vec2 p : world) corners.push_back(toPixels.Apply(p));
    const PixelRect rect = AroundPoints(corners, kWidth, kHeight);
    ASSERT_GT(rect.area(), 0) << "the toast's text is off screen";

    // Four glyphs at the toast's size leave a few hundred pixels of ink, all in the rectangle.
    const Difference d = Compare(frame, RenderWithout({text}), rect);
    EXPECT_GT(d.inside, 150);
    EXPECT_EQ(d.outside, 0);
}

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A world box in the pixels of a frame of the given size, unclipped.
PixelRect OnScreen(const eng::Camera& camera, const eng::Bounds& box, eng::Vec2 frame) {
    const eng::Vec2 low = camera.WorldToScreenPoint(box.min(), frame);
    const eng::Vec2 high = camera.WorldToScreenPoint(box.max(), frame);
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

}  // namespace

// The game in windows of four shapes, the player at the fishing station: the frame is the
// hub's (a wider window shows it between bars), every picture and text of the HUD lies inside
// it at a size a finger can hit, and none covers the player or a station in view.
TEST_F(screenshot, EveryWindowShapeShowsTheHubWithTheHudClearOfThePlayerAndTheStations) {
    engine.RunFrames(60);
    ASSERT_TRUE(MainMenu::Instance);
    MainMenu::Instance->StartGameBtn->Click();
    eng::GameObject* player = eng::GameObject::Find(PlayerRig::kPlayerName);
    ASSERT_TRUE(player);
    player->transform()->SetLocalPosition({PlayerRig::kFishingX, PlayerRig::kDeckY, 0});
    engine.RunFrames(240);  // the camera has come down to the player
    eng::GameObject* hud = eng::GameObject::Find(HudContent::kHudName);
    ASSERT_TRUE(hud && hud->activeInHierarchy());
    const char* shots = std::getenv("FB_SHOTS");

    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{1080, 1920}, Size{1280, 720}, Size{360, 640}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        eng::Screen::SetSize(size.width, size.height);
        engine.Step();
        const eng::Image image = eng::Offscreen::StepAndCapture(size.width, size.height);
        if (shots) eng::Offscreen::SavePng(image, std::string(shots) + "/hud-" + std::to_string(size.width) + ".png");
        const int width = eng::Screen::width(), height = eng::Screen::height();
        EXPECT_LE(width * 16, height * 9 + 16) << "the frame is never wider than a phone held upright";
        const int left = (size.width - width) / 2;
        eng::Image frame(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c)
                    frame.rgba[(static_cast<size_t>(y) * width + x) * 4 + c] =
                        image.rgba[(static_cast<size_t>(y) * size.width + left + x) * 4 + c];
        ExpectLooksLikeTheHub(frame);

        const eng::Vec2 frameSize{static_cast<float>(width), static_cast<float>(height)};
        const eng::Camera* camera = eng::Camera::main();
        ASSERT_TRUE(camera);
        const PixelRect whole{0, 0, width, height};
        std::vector<std::pair<std::string, PixelRect>> keepClear;
        keepClear.emplace_back("the player", OnScreen(*camera, player->GetComponent<eng::SpriteRenderer>()->bounds(), frameSize));
        for (const std::string& station :
             {InterationsHandler::kFishingTrigger, InterationsHandler::kScalingTrigger, InterationsHandler::kFeedingTrigger}) {
            eng::GameObject* trigger = eng::GameObject::Find(station);
            ASSERT_TRUE(trigger) << station;
            const PixelRect rect = OnScreen(*camera, trigger->GetComponent<eng::BoxCollider2D>()->bounds(), frameSize);
            if (Overlap(rect, whole)) keepClear.emplace_back(station, rect);
        }
        ASSERT_GE(keepClear.size(), 2u) << "the player and the fishing station are in view";

        auto* canvas = hud->GetComponent<eng::ui::Canvas>();
        eng::Affine2 toPixels;
        ASSERT_TRUE(canvas->WorldToPixels(frameSize, toPixels));
        for (eng::ui::Graphic* graphic : hud->GetComponentsInChildren<eng::ui::Graphic>()) {
            if (!graphic->enabled()) continue;
            eng::Vec2 world[4];
            static_cast<eng::ui::RectTransform*>(graphic->transform())->GetWorldCorners(world);
            std::vector<eng::Vec2> corners;
            for (eng::Vec2 p : world) corners.push_back(toPixels.Apply(p));
            const PixelRect rect = AroundPoints(corners, 1 << 20, 1 << 20);
            const std::string name = graphic->gameObject()->name();
            EXPECT_TRUE(rect.x0 >= 0 && rect.y0 >= 0 && rect.x1 <= width && rect.y1 <= height)
                << name << " reaches out of the frame";
            for (const auto& [what, clear] : keepClear) EXPECT_FALSE(Overlap(rect, clear)) << name << " covers " << what;
        }
        for (const char* button : {HudContent::kMoveLeftButton, HudContent::kMoveRightButton}) {
            eng::Vec2 world[4];
            static_cast<eng::ui::RectTransform*>(eng::GameObject::Find(button)->transform())->GetWorldCorners(world);
            const float side = (toPixels.Apply(world[2]) - toPixels.Apply(world[0])).x;
            EXPECT_GE(side, 0.1f * width) << button << " is too small for a finger";
        }
    }
}
