/*
 * Feeds the keyboard, pointer, touchscreen and on-screen widgets by hand and checks what readers
 * see after each Engine::Step. Input given between two steps shows up in the next one, where press
 * and release edges last for that frame while the held state goes on. Devices belong to the engine
 * that is alive, so each test that reads them makes its own engine first. The path parser needs
 * none and is checked from a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputSystemService.h"
#include "engine/input/Keyboard.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"

namespace {

// Held state first, then the edges of this frame; a tap between two frames reads
// "up+pressed+released".
std::string Edges(const eng::InputControl& c) {
    return std::string(c.isPressed() ? "held" : "up") + (c.wasPressedThisFrame() ? "+pressed" : "") +
           (c.wasReleasedThisFrame() ? "+released" : "");
}

TEST(Keyboard, KeyEdgesLastExactlyTheFrameAfterTheFeed) {
    eng::Engine engine;
    eng::Keyboard* kb = eng::Keyboard::current();
    ASSERT_TRUE(kb);
    const eng::InputControl& e = kb->key("e");
    kb->SetKey("e", true);
    EXPECT_EQ(Edges(e), "up");  // not before the frame
    engine.Step();
    EXPECT_EQ(Edges(e), "held+pressed");
    engine.Step();
    EXPECT_EQ(Edges(e), "held");
    kb->SetKey("E", false);
    engine.Step();
    EXPECT_EQ(Edges(e), "up+released");
    engine.Step();
    EXPECT_EQ(Edges(e), "up");
    kb->SetKey("e", true);
    kb->SetKey("e", false);
    engine.Step();
    EXPECT_EQ(Edges(e), "up+pressed+released");
    kb->SetKey("e", true);
    engine.Step();
    // Released and pressed again while held: the key ends where it began, yet both edges are
    // reported.
    kb->SetKey("e", false);
    kb->SetKey("e", true);
    engine.Step();
    EXPECT_EQ(Edges(e), "held+pressed+released");
}

TEST(Keyboard, KeyNamesAndFocusLoss) {
    eng::Engine engine;
    eng::Keyboard* kb = eng::Keyboard::current();
    for (const char* name : {"a", "z", "0", "9", "space", "enter", "escape", "upArrow", "downArrow", "leftArrow",
                             "rightArrow", "leftShift", "f11", "UPARROW"})
        EXPECT_TRUE(kb->FindKey(name)) << name;
    eng::LogCapture log;
    // An unknown name is refused by SetKey, while key still returns a control that reads as up;
    // each logs once, hence the 2.
    EXPECT_FALSE(kb->SetKey("hyper", true));
    EXPECT_FALSE(kb->key("hyper").isPressed());
    EXPECT_EQ(log.Count("hyper"), 2);

    kb->SetKey("a", true);
    kb->SetKey("leftShift", true);
    engine.Step();
    kb->ReleaseAll();
    engine.Step();
    EXPECT_EQ(Edges(kb->key("a")), "up+released");
    EXPECT_EQ(Edges(kb->key("leftShift")), "up+released");
}

// The press of "a" is fed but no Step runs, so it is still waiting when the first engine goes.
// Neither it nor the missing keyboard may carry over to the second.
TEST(Keyboard, AbsentOnlyInTheContextThatSaysSo) {
    {
        eng::Engine phone;
        eng::InputSystem::service().keyboard().SetKey("a", true);
        eng::InputSystem::service().SetKeyboardPresent(false);
        EXPECT_EQ(eng::Keyboard::current(), nullptr);
    }
    eng::Engine desktop;  // a new context has its keyboard again, all keys up
    ASSERT_TRUE(eng::Keyboard::current());
    desktop.Step();
    EXPECT_FALSE(eng::Keyboard::current()->key("a").isPressed());
}

TEST(Pointer, PositionDeltaAndPressPerFrame) {
    eng::Engine engine;
    eng::Pointer& p = eng::Pointer::current();
    p.SetPosition({100, 50});
    engine.Step();
    EXPECT_EQ(p.position(), (eng::Vec2{100, 50}));
    EXPECT_EQ(p.delta(), (eng::Vec2{}));  // no jump from the origin on the first frame
    p.SetPressed(true);
    p.SetPosition({110, 40});
    // Both moves fall in one frame: the delta runs from the last frame's position to the final
    // one, {130 - 100, 20 - 50} = {30, -30}.
    p.SetPosition({130, 20});
    engine.Step();
    EXPECT_EQ(p.delta(), (eng::Vec2{30, -30}));
    EXPECT_TRUE(p.wasPressedThisFrame());
    engine.Step();
    EXPECT_EQ(p.delta(), (eng::Vec2{}));
    EXPECT_TRUE(p.isPressed());
    EXPECT_FALSE(p.wasPressedThisFrame());
    p.SetPressed(false);
    engine.Step();
    EXPECT_TRUE(p.wasReleasedThisFrame());
    // Compares addresses: the path leads to the very control the pointer exposes, not to a copy.
    EXPECT_EQ(eng::InputSystem::FindControl("<Mouse>/leftButton"), &p.press());
}

// Touches are kept by id: 7 is pressed twice but counts once, and with 9 makes 2. Lifting 7 leaves
// 1, since lifting the unknown 42 changes nothing.
TEST(Touchscreen, CountsFingersByIdAtTheFrame) {
    eng::Engine engine;
    eng::Touchscreen& t = eng::Touchscreen::current();
    eng::Pointer::current().SetPressed(true);  // the mouse is no touch
    t.SetTouch(7, true);
    t.SetTouch(7, true);
    t.SetTouch(9, true);
    EXPECT_EQ(t.touchCount(), 0);
    engine.Step();
    EXPECT_EQ(t.touchCount(), 2);
    t.SetTouch(7, false);
    t.SetTouch(42, false);
    engine.Step();
    EXPECT_EQ(t.touchCount(), 1);
    t.ReleaseAll();
    engine.Step();
    EXPECT_EQ(t.touchCount(), 0);
}

TEST(InputControlPath, ParsesLayoutAndControl) {
    struct Case {
        const char* path;
        const char* layout;  // nullptr: refused
        const char* control;
    };
    // An accepted path needs a named layout in angle brackets, a slash right after it and a
    // control name. Both parts come out in lower case, and the control keeps later slashes:
    // "leftStick/x" gives "leftstick/x".
    const Case cases[] = {
        {"<Keyboard>/a", "keyboard", "a"},
        {"<Keyboard>/upArrow", "keyboard", "uparrow"},
        {"<Gamepad>/leftStick/x", "gamepad", "leftstick/x"},
        {"Keyboard/a", nullptr, nullptr},
        {"<Keyboard>", nullptr, nullptr},
        {"<Keyboard>/", nullptr, nullptr},
        {"<>/a", nullptr, nullptr},
        {"<Keyboard>a", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto parts = eng::InputControlPath::Parse(c.path);
        // Fatal, because the lines below read the parts; a case that is rightly refused is skipped
        // next.
        ASSERT_EQ(parts.has_value(), c.layout != nullptr);
        if (!parts) continue;
        EXPECT_EQ(parts->layout, c.layout);
        EXPECT_EQ(parts->control, c.control);
    }
}

class TestButton : public eng::OnScreenControl {
public:
    std::string path = "<Keyboard>/space";
    std::string controlPathInternal() const override { return path; }
    void Press(float v) { SendValueToControl(v); }
};

TEST(OnScreenControl, WritesItsPathAndTakesTheValueBackWhenDisabled) {
    eng::Engine engine;
    const eng::InputControl& space = eng::Keyboard::current()->key("space");
    auto* go = eng::GameObject::Create("button");
    auto* button = go->AddComponent<TestButton>();
    button->Press(1.0f);
    engine.Step();
    EXPECT_TRUE(space.isPressed());
    // No 0 is sent: disabling the widget itself takes its value back.
    go->SetActive(false);
    engine.Step();
    EXPECT_EQ(Edges(space), "up+released");
    button->Press(1.0f);  // a disabled widget writes nothing
    engine.Step();
    EXPECT_FALSE(space.isPressed());

    go->SetActive(true);
    button->Press(1.0f);
    engine.Step();
    button->path = "<Keyboard>/enter";  // moved to another control: the old one is let go
    button->Press(1.0f);
    engine.Step();
    EXPECT_FALSE(space.isPressed());
    EXPECT_TRUE(eng::Keyboard::current()->key("enter").isPressed());
    eng::Destroy(go);
    // Destroy takes effect at the end of this frame, so the release shows in the Step after it.
    engine.Step();
    engine.Step();
    EXPECT_FALSE(eng::Keyboard::current()->key("enter").isPressed());
}

}  // namespace
