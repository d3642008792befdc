// SDL events into the devices the game reads: keys by position, the mouse and the first
// finger as the pointer in frame pixels (letterbox and high-DPI taken out), fingers counted,
// nothing left held when the window loses focus.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystemService.h"

using namespace eng;

namespace {

// Feeds hand-made SDL events to the input translator and reads the result from the engine's
// keyboard, pointer and touchscreen. The builders fill in just the fields a test needs and leave
// the rest zero. An event changes nothing a test reads as "this frame" until the engine steps, so
// each check follows the pattern feed, step, look. Two tests need no engine: they check the
// geometry that places the picture in the window and turns window points into frame pixels.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which field tells a real mouse from the mouse events SDL makes up for touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger positions are fractions of the window, 0 to 1 from the top left, not points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class SdlInputTest : public ::testing::Test {
protected:
    InputSystemService& input() { return Engine::Get().Service<InputSystemService>(); }
    // Goes straight to the translator, past SDL's queue, so no window or video driver is needed.
    void Feed(const SDL_Event& e) { sdl.Handle(e, mapping); }
    Engine engine;
    SdlInput sdl;
    // A 540 x 960 game in a 600 x 960 window: 30-point bars left and right, no DPI scaling.
    FrameMapping mapping{{600, 960}, {600, 960}, {30, 0, 540, 960}};
};

}  // namespace

// The game is scaled by the smaller of the two ratios and centred. For 1920 x 1080 that is 1080 /
// 960 = 1.125, giving a width of 607.5, rounded to 608, and a left bar of (1920 - 608) / 2 = 656.
// An output of no size gives an empty rectangle and must not divide by zero.
TEST(Letterbox, KeepsTheGameAspectCentredInAnyOutput) {
    struct Case {
        int ow, oh, gw, gh;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},
        {1080, 1920, 540, 960, {0, 0, 1080, 1920}},  // high-DPI: twice the pixels
        {1920, 1080, 540, 960, {656, 0, 608, 1080}},  // landscape: bars left and right
        {540, 1200, 540, 960, {0, 120, 540, 960}},    // taller: bars above and below
        {0, 0, 540, 960, {0, 0, 0, 0}},               // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ow << "x" << c.oh);
        SDL_Rect r = Letterbox(c.ow, c.oh, c.gw, c.gh);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

// A point is scaled to output pixels, moved by the picture's corner and flipped, since window y
// runs down and frame y up. In the high-DPI case (100, 900) becomes (200, 1800), then y is 1920 -
// 1800 = 120. In the letterboxed case x is 328 - 328 = 0 and y is 540 - 540 = 0.
TEST(FrameMapping, WindowPointsBecomeFramePixelsFromTheBottomLeft) {
    struct Case {
        FrameMapping m;
        Vec2 window, frame;
    };
    const Case cases[] = {
        {{{540, 960}, {540, 960}, {0, 0, 540, 960}}, {0, 0}, {0, 960}},
        {{{540, 960}, {540, 960}, {0, 0, 540, 960}}, {100, 900}, {100, 60}},
        {{{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}}, {100, 900}, {200, 120}},  // high-DPI
        {{{960, 540}, {960, 540}, {328, 0, 304, 540}}, {328, 540}, {0, 0}},       // letterboxed
    };
    for (const Case& c : cases) ExpectNear(c.m.ToFrame(c.window), c.frame);
}

TEST_F(SdlInputTest, KeysByPositionPressAndReleaseAndRepeatsAreNotPresses) {
    EXPECT_STREQ(KeyName(SDL_SCANCODE_K), "k");
    EXPECT_STREQ(KeyName(SDL_SCANCODE_0), "0");
    EXPECT_STREQ(KeyName(SDL_SCANCODE_UP), "upArrow");
    EXPECT_STREQ(KeyName(SDL_SCANCODE_F11), "f11");
    EXPECT_STREQ(KeyName(SDL_SCANCODE_KP_0), "numpad0");
    // A key the game has no name for gives null, so callers have to check before using the name.
    EXPECT_EQ(KeyName(SDL_SCANCODE_AUDIOPLAY), nullptr);

    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    engine.Step();
    EXPECT_TRUE(input().keyboard().key("upArrow").wasPressedThisFrame());
    // A held key makes SDL send further key-down events marked as repeats; they keep the key held
    // without a new press.
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_UP, true));
    engine.Step();
    EXPECT_TRUE(input().keyboard().key("upArrow").isPressed());
    EXPECT_FALSE(input().keyboard().key("upArrow").wasPressedThisFrame());
    Feed(Key(SDL_KEYUP, SDL_SCANCODE_UP));
    engine.Step();
    EXPECT_TRUE(input().keyboard().key("upArrow").wasReleasedThisFrame());

    // A tap between two frames still shows as a press.
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_K));
    // Both events arrive before the step, so the key is already up when the frame looks; the press
    // must be remembered, not read from the key's state.
    Feed(Key(SDL_KEYUP, SDL_SCANCODE_K));
    engine.Step();
    EXPECT_TRUE(input().keyboard().key("k").wasPressedThisFrame());
}

TEST_F(SdlInputTest, MouseIsThePointerInFramePixels) {
    Feed(Motion(130, 900));
    engine.Step();
    // The left bar is 30 wide, so x is 130 - 30 = 100, and y is 960 - 900 = 60.
    ExpectNear(input().pointer().position(), {100, 60});
    Feed(Button(SDL_MOUSEBUTTONDOWN, 130, 900));
    engine.Step();
    EXPECT_TRUE(input().pointer().wasPressedThisFrame());
    EXPECT_EQ(input().touchscreen().touchCount(), 1) << "the held button counts as a finger";
    Feed(Motion(230, 800));  // a drag
    engine.Step();
    EXPECT_TRUE(input().pointer().isPressed());
    // The mouse went 100 right and 100 up the window; with y flipped, both parts are positive.
    ExpectNear(input().pointer().delta(), {100, 100});
    Feed(Button(SDL_MOUSEBUTTONDOWN, 230, 800, 0, SDL_BUTTON_RIGHT));
    Feed(Button(SDL_MOUSEBUTTONUP, 230, 800, 0, SDL_BUTTON_RIGHT));  // other buttons are not the pointer
    engine.Step();
    EXPECT_TRUE(input().pointer().isPressed());
    Feed(Button(SDL_MOUSEBUTTONUP, 230, 800));
    engine.Step();
    EXPECT_TRUE(input().pointer().wasReleasedThisFrame());
    EXPECT_EQ(input().touchscreen().touchCount(), 0);
}

TEST_F(SdlInputTest, FingersAreCountedAndTheFirstOneIsThePointer) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // Counted as a mouse press, this would make two touches of one and pull the pointer to the
    // window's corner.
    Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));  // SDL's copy of the finger
    engine.Step();
    EXPECT_EQ(input().touchscreen().touchCount(), 1);
    EXPECT_TRUE(input().pointer().isPressed());
    // Half of 600 x 960 is (300, 480); less the 30-point bar that is x = 270, and y is 960 - 480 =
    // 480.
    ExpectNear(input().pointer().position(), {270, 480});

    Feed(Finger(SDL_FINGERDOWN, 9, 0.9f, 0.1f));
    Feed(Finger(SDL_FINGERMOTION, 9, 0.8f, 0.1f));  // the second finger does not move the pointer
    Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    engine.Step();
    EXPECT_EQ(input().touchscreen().touchCount(), 2);
    // From finger 7 alone: 0.25 * 600 - 30 = 120.
    ExpectNear(input().pointer().position(), {120, 480});

    Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    engine.Step();
    EXPECT_EQ(input().touchscreen().touchCount(), 1);
    // The pointer is released with its own finger. The one still down does not take over, though
    // it goes on being counted.
    EXPECT_TRUE(input().pointer().wasReleasedThisFrame());
    Feed(Finger(SDL_FINGERUP, 9, 0.8f, 0.1f));
    engine.Step();
    EXPECT_EQ(input().touchscreen().touchCount(), 0);
    EXPECT_FALSE(input().pointer().isPressed());
}

TEST_F(SdlInputTest, LosingFocusLeavesNothingHeld) {
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Feed(Button(SDL_MOUSEBUTTONDOWN, 100, 100));
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    engine.Step();
    // No up events were fed, so the releases seen after the next step come from this call alone.
    sdl.ReleaseAll();
    engine.Step();
    EXPECT_TRUE(input().keyboard().key("leftArrow").wasReleasedThisFrame());
    EXPECT_FALSE(input().keyboard().key("space").isPressed());
    EXPECT_FALSE(input().pointer().isPressed());
    EXPECT_EQ(input().touchscreen().touchCount(), 0);
    // The next finger is the pointer again.
    Feed(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    // Finger 3 never sent an up event; the pointer must have been freed from it for finger 4 to
    // take it.
    engine.Step();
    EXPECT_TRUE(input().pointer().isPressed());
}
