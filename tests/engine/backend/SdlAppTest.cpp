// The window path end to end, on SDL's dummy video driver (as CI runs it): the window opens
// at the game's size, frames are stepped and shown, close and Escape quit, focus loss lets go
// of keys. Without any display, opening fails with a message that names --headless.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystemService.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// Drives the application's window loop with events pushed into SDL's queue and checks what reaches
// the engine: frames stepped, keys held, quit requested. Tests that need a window skip themselves
// unless the dummy video driver is selected, so no real window appears on a desktop. The failure
// test instead selects a driver that does not exist, for its own scope only.
bool DummyVideo() {
    const char* d = SDL_getenv("SDL_VIDEODRIVER");
    return d && std::strcmp(d, "dummy") == 0;
}

// Sets a variable for one scope and puts the earlier state back, removing it if it was not set
// before. The name is kept as a pointer and must outlive the object; the old value is copied,
// since setting the variable can invalidate SDL's pointer to it.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        const char* before = SDL_getenv(name);
        had_ = before != nullptr;
        if (had_) saved_ = before;
        SDL_setenv(name, value, 1);
    }
    ~EnvOverride() {
        if (had_)
            SDL_setenv(name_, saved_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string saved_;
};

void Push(SDL_Event e) { SDL_PushEvent(&e); }

}  // namespace

TEST(SdlApp, WithoutADisplayOpeningFailsWithAMessageNamingHeadless) {
    // Declared before the app, so the app is gone before the driver setting is restored.
    EnvOverride video("SDL_VIDEODRIVER", "no_such_video_driver");
    Engine engine;
    SdlApp app;
    EXPECT_FALSE(app.OpenWindow(540, 960, "Fishing Boat"));
    EXPECT_FALSE(app.windowOpen());
    EXPECT_NE(app.error().find("--headless"), std::string::npos) << app.error();
    EXPECT_EQ(app.error().find('\n'), std::string::npos);
    app.PumpEvents();  // harmless without a window
    app.Present();
}

TEST(SdlApp, WindowStepsShowsAndQuitsOnClose) {
    if (!DummyVideo()) GTEST_SKIP() << "runs on the dummy video driver only";
    Engine engine;
    SdlApp app;
    ASSERT_TRUE(app.OpenWindow(270, 480, "Fishing Boat")) << app.error();
    EXPECT_EQ(Screen::width(), 270);
    EXPECT_EQ(Screen::height(), 480);
    const long before = Time::frameCount();
    EXPECT_EQ(app.RunWindowLoop(3), 3);
    EXPECT_EQ(Time::frameCount() - before, 3);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-6f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The waiting quit event is handled before the first step, so none of the 100 frames runs.
    EXPECT_EQ(app.RunWindowLoop(100), 0);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(SdlApp, EscapeQuitsAndFocusLossReleasesKeys) {
    if (!DummyVideo()) GTEST_SKIP() << "runs on the dummy video driver only";
    Engine engine;
    SdlApp app;
    ASSERT_TRUE(app.OpenWindow(270, 480, "Fishing Boat")) << app.error();
    auto& keyboard = Engine::Get().Service<InputSystemService>().keyboard();

    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    Push(down);
    app.RunWindowLoop(1);
    EXPECT_TRUE(keyboard.key("rightArrow").isPressed());

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    app.RunWindowLoop(1);
    EXPECT_FALSE(keyboard.key("rightArrow").isPressed());
    // Losing focus lets go of keys but must not end the game.
    EXPECT_FALSE(engine.quitRequested());

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(esc);
    EXPECT_EQ(app.RunWindowLoop(5), 0);
    EXPECT_TRUE(engine.quitRequested());
}
