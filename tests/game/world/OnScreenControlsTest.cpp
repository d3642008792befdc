// The touch controls: buttons, toggle, joystick and touch pad on an overlay canvas, pressed
// through the real event system where one pointer does, and by their handlers where several
// fingers are down at once (the event system follows one pointer).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/OnButtonClickScale.h"
#include "game/core/InputManager.h"
#include "game/core/MutiTouchController.h"
#include "game/world/OnScreenCustomButton.h"
#include "game/world/OnScreenJoyStick.h"
#include "game/world/OnScreenToggle.h"
#include "game/world/OnScreenTouchPad.h"
#include "support/GameTest.h"

namespace {

using namespace OnScreenInput;

constexpr eng::Vec2 kCentre{270, 480};  // the middle of the frame, where the widgets sit
constexpr const char* kStick = "<Gamepad>/leftStick";

class OnScreenControlsTest : public GameTest {
protected:
    void SetUp() override {
        canvas = eng::ui::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<eng::ui::Canvas>();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>();
        guard = eng::GameObject::Create("Guard")->AddComponent<MutiTouchController>();
        (void)Player();  // the actions are on before anything is pressed, as the readers make them
    }

    eng::ui::RectTransform* Widget(const char* name, eng::Transform* parent, eng::Vec2 position = {},
                                   eng::Vec2 size = {200, 200}) {
        eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(name, parent ? parent : canvas.Get());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        rect->gameObject()->AddComponent<eng::ui::Image>()->color = {0.2f, 0.4f, 0.6f, 0.8f};
        return rect;
    }
    OnScreenCustomButton* Button(const char* name, const char* path, eng::Vec2 position = {}) {
        auto* button = Widget(name, nullptr, position)->gameObject()->AddComponent<OnScreenCustomButton>();
        button->m_ControlPath = path;
        return button;
    }
    static eng::Color ColorOf(const eng::Component* c) { return c->GetComponent<eng::ui::Image>()->color; }

    // One frame with the pointer at `at`, held or not; fingers = touches on the screen.
    void Frame(eng::Vec2 at, bool down, int fingers) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        for (int id = 0; id < 3; ++id) eng::Touchscreen::current().SetTouch(id, id < fingers);
        engine.Step();
    }
    static eng::Vec2 Stick() {
        eng::InputControl* c = eng::InputSystem::FindControl(kStick);
        return c ? c->vector() : eng::Vec2{};
    }

    static InputControls::PlayerActions Player() { return InputManager::InputControls().Player(); }

    eng::Engine engine;
    eng::Ref<eng::ui::RectTransform> canvas;
    eng::Ref<MutiTouchController> guard;
};

TEST_F(OnScreenControlsTest, AFingerHoldsTheButtonsActionUntilItLifts) {
    OnScreenCustomButton* left = Button("Left", "<Keyboard>/a");
    engine.Step();
    EXPECT_EQ(ColorOf(left), eng::Color::white()) << "the button wakes opaque white";

    Frame(kCentre, true, 1);
    EXPECT_EQ(ColorOf(left), (eng::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(MutiTouchController::Count(), 1);
    for (int i = 0; i < 5; ++i) {
        Frame(kCentre, true, 1);
        EXPECT_TRUE(Player().MoveLeft()->IsPressed()) << "frame " << i;
    }
    // Pressed again while stacked: still one entry.
    left->OnPointerDown(*left->curPointerEventData);
    EXPECT_EQ(MutiTouchController::Count(), 1);

    Frame(kCentre, false, 0);
    EXPECT_EQ(ColorOf(left), eng::Color::white());
    EXPECT_EQ(MutiTouchController::Count(), 0) << "the guard pops it once the finger is gone";
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().MoveLeft()->IsPressed());

    // A key held on the keyboard is not let go by a lifted finger.
    eng::Keyboard::current()->SetKey("a", true);
    Frame(kCentre, true, 1);
    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    EXPECT_TRUE(Player().MoveLeft()->IsPressed());
    eng::Keyboard::current()->SetKey("a", false);
}

// Without the guard in the scene nothing is ever popped: the lift alone lets the button and
// the stick go.
TEST_F(OnScreenControlsTest, WithoutAGuardTheLiftAloneLetsGoOfTheButtonAndTheStick) {
    eng::Destroy(guard->gameObject());
    OnScreenCustomButton* right = Button("Right", "<Keyboard>/d");
    engine.Step();
    Frame(kCentre, true, 1);
    Frame(kCentre, true, 1);
    ASSERT_TRUE(Player().MoveRight()->IsPressed());

    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().MoveRight()->IsPressed());
    EXPECT_EQ(ColorOf(right), eng::Color::white());
    EXPECT_EQ(MutiTouchController::Count(), 1) << "the press stays stacked";
    eng::Destroy(right->gameObject());

    eng::ui::RectTransform* area = Widget("Area", nullptr, {}, {400, 400});
    eng::ui::RectTransform* knob = Widget("Knob", area, {}, {100, 100});
    knob->gameObject()->AddComponent<OnScreenJoyStick>()->m_ControlPath = kStick;
    engine.Step();
    Frame(kCentre, true, 1);
    for (int i = 1; i <= 4; ++i) Frame(kCentre + eng::Vec2{-10.0f * i, 0}, true, 1);
    Frame(kCentre + eng::Vec2{-40, 0}, true, 1);
    ASSERT_NEAR(Stick().x, -0.8f, 1e-4f);
    Frame(kCentre + eng::Vec2{-40, 0}, false, 0);
    Frame(kCentre + eng::Vec2{-40, 0}, false, 0);
    EXPECT_EQ(knob->anchoredPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(Stick(), (eng::Vec2{0, 0}));
    MutiTouchController::pressedBtnStack.clear();
}

TEST_F(OnScreenControlsTest, WithTheMouseTheGuardReleasesThePressInTheFrameAfterIt) {
    OnScreenCustomButton* jump = Button("Interact", "<Keyboard>/space");
    int performed = 0;
    auto counting =
        Player().Interact()->performed.Register([&](const eng::InputAction::CallbackContext&) { ++performed; });
    engine.Step();

    Frame(kCentre, true, 0);  // no touches: a mouse
    EXPECT_EQ(MutiTouchController::Count(), 1) << "not taken back in the frame of the press";
    Frame(kCentre, true, 0);
    EXPECT_EQ(MutiTouchController::Count(), 0);
    EXPECT_TRUE(Player().Interact()->IsPressed()) << "held for the frame after the press";
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(ColorOf(jump), eng::Color::white());
    Frame(kCentre, true, 0);
    EXPECT_FALSE(Player().Interact()->IsPressed()) << "released while the mouse is still down";
    Frame(kCentre, false, 0);
    EXPECT_EQ(performed, 1);
    counting.UnRegister();
}

TEST_F(OnScreenControlsTest, TheGuardReleasesTheControlsWhoseFingersLeftUnseen) {
    OnScreenCustomButton* left = Button("Left", "<Keyboard>/a", {-150, 0});
    OnScreenCustomButton* faster = Button("SpeedUp", "<Keyboard>/w", {150, 0});
    auto* scale = faster->gameObject()->AddComponent<OnButtonClickScale>();
    auto* doomed = Button("Doomed", "<Keyboard>/s", {0, 300});
    engine.Step();
    eng::ui::PointerEventData finger;

    // Two fingers on two buttons, then both lift and neither widget hears it.
    left->OnPointerDown(finger);
    faster->OnPointerDown(finger);
    scale->OnPointerDown(finger);  // the press effect registers too
    Frame(kCentre, false, 2);
    EXPECT_EQ(MutiTouchController::Count(), 3);
    EXPECT_TRUE(Player().MoveLeft()->IsPressed());
    EXPECT_TRUE(Player().SpeedUp()->IsPressed());
    Frame(kCentre, false, 0);
    EXPECT_EQ(MutiTouchController::Count(), 0);
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().MoveLeft()->IsPressed());
    EXPECT_FALSE(Player().SpeedUp()->IsPressed());
    EXPECT_EQ(ColorOf(left), eng::Color::white());
    EXPECT_EQ(ColorOf(faster), eng::Color::white());
    engine.RunFrames(10);
    EXPECT_EQ(faster->transform()->localScale(), (eng::Vec3{1, 1, 1})) << "the press effect is undone";

    // One finger left of two: the control pressed last goes, whichever finger stayed.
    left->OnPointerDown(finger);
    faster->OnPointerDown(finger);
    Frame(kCentre, false, 1);
    Frame(kCentre, false, 1);
    EXPECT_TRUE(Player().MoveLeft()->IsPressed());
    EXPECT_FALSE(Player().SpeedUp()->IsPressed());
    EXPECT_EQ(MutiTouchController::Count(), 1);

    // A control destroyed while stacked is dropped, never called.
    doomed->OnPointerDown(finger);
    eng::DestroyImmediate(doomed->gameObject());
    Frame(kCentre, false, 0);
    EXPECT_EQ(MutiTouchController::Count(), 0);
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().MoveLeft()->IsPressed());
    EXPECT_FALSE(Player().SpeedDown()->IsPressed());

    // Without an enabled guard nothing is popped.
    guard->SetEnabled(false);
    left->OnPointerDown(finger);
    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    EXPECT_EQ(MutiTouchController::Count(), 1);
    EXPECT_TRUE(Player().MoveLeft()->IsPressed());
    left->OnRelease();
}

// The guard's rule with the widgets missing every lift: with more than one finger down it
// lets everything be; with one or none it releases the controls pressed last until no more
// are held than fingers are down.
TEST_F(OnScreenControlsTest, TheGuardKeepsAsManyControlsAsFingersAreDown) {
    struct Case {
        int fingers;
        int pressed;  // buttons pressed in this order: left, right, speed up
        int kept;     // how many of the first ones stay held
    };
    const Case cases[] = {{1, 1, 1}, {1, 2, 1}, {0, 1, 0}, {2, 3, 3}, {3, 1, 1}};
    OnScreenCustomButton* buttons[] = {Button("Left", "<Keyboard>/a", {-150, 0}), Button("Right", "<Keyboard>/d", {150, 0}),
                                       Button("SpeedUp", "<Keyboard>/w", {0, 300})};
    const eng::InputAction* actions[] = {Player().MoveLeft(), Player().MoveRight(), Player().SpeedUp()};
    engine.Step();
    eng::ui::PointerEventData finger;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fingers << " fingers, " << c.pressed << " pressed");
        for (int i = 0; i < c.pressed; ++i) buttons[i]->OnPointerDown(finger);
        for (int frame = 0; frame < 3; ++frame) Frame(kCentre, false, c.fingers);
        for (int i = 0; i < c.pressed; ++i) EXPECT_EQ(actions[i]->IsPressed(), i < c.kept) << "button " << i;
        EXPECT_EQ(MutiTouchController::Count(), c.kept);
        for (int i = 0; i < c.pressed; ++i) buttons[i]->OnRelease();
        Frame(kCentre, false, 0);
        ASSERT_EQ(MutiTouchController::Count(), 0);
    }
}

// A button hidden while it is held (the HUD swaps its layout) comes back undimmed, whatever
// colour its image was left with.
TEST_F(OnScreenControlsTest, AReEnabledButtonIsOpaqueWhiteAgain) {
    OnScreenCustomButton* cast = Button("Cast", "<Keyboard>/space");
    engine.Step();
    Frame(kCentre, true, 1);
    ASSERT_EQ(ColorOf(cast), (eng::Color{1, 1, 1, 0.5f}));
    cast->gameObject()->SetActive(false);
    cast->GetComponent<eng::ui::Image>()->color = {0.3f, 0.3f, 0.3f, 0.2f};
    cast->gameObject()->SetActive(true);
    EXPECT_EQ(ColorOf(cast), eng::Color::white());
    // The next press dims that white, not the colour it was left with.
    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    Frame(kCentre, true, 1);
    EXPECT_EQ(ColorOf(cast), (eng::Color{1, 1, 1, 0.5f}));
    Frame(kCentre, false, 0);
}

TEST_F(OnScreenControlsTest, AToggleFlipsOnEachPressAndWritesNothingBeforeTheFirst) {
    auto* toggle = Widget("Toggle", nullptr)->gameObject()->AddComponent<OnScreenToggle>();
    toggle->m_ControlPath = "<Keyboard>/r";
    toggle->isOn = true;  // as scene data may leave it
    const eng::Color normal{0.2f, 0.4f, 0.6f, 0.8f};
    engine.RunFrames(2);
    EXPECT_FALSE(Player().StopFishing()->IsPressed());
    EXPECT_EQ(ColorOf(toggle), normal) << "the toggle keeps its image's colour when it wakes";

    Frame(kCentre, true, 1);  // flips to off
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().StopFishing()->IsPressed());
    Frame(kCentre, true, 1);  // on: stays on after the lift, the guard leaves it alone
    EXPECT_EQ(ColorOf(toggle), (eng::Color{0.2f, 0.4f, 0.6f, 0.4f}));
    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    EXPECT_TRUE(Player().StopFishing()->IsPressed());
    Frame(kCentre, true, 1);  // off again
    Frame(kCentre, false, 0);
    EXPECT_FALSE(Player().StopFishing()->IsPressed());
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(ColorOf(toggle), normal);
}

TEST_F(OnScreenControlsTest, TheJoystickLimitsTheKnobThenDropsTheAxisItDoesNotMove) {
    struct Case {
        EJoyStickDir dir;
        eng::Vec2 drag;
        eng::Vec2 sent;
        eng::Vec2 knob;
    };
    const float k = std::sqrt(0.5f);
    const Case cases[] = {
        {EJoyStickDir::VerticalAndHorizontal, {100, 0}, {1, 0}, {50, 0}},
        {EJoyStickDir::VerticalAndHorizontal, {30, -40}, {0.6f, -0.8f}, {30, -40}},
        {EJoyStickDir::Vertical, {100, 0}, {0, 0}, {0, 0}},
        {EJoyStickDir::Horizontal, {100, 100}, {k, 0}, {50 * k, 0}},
    };
    const eng::Vec2 rest{20, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        eng::ui::RectTransform* area = Widget("Area", nullptr, {}, {400, 400});
        eng::ui::RectTransform* knob = Widget("Knob", area, rest, {100, 100});
        auto* stick = knob->gameObject()->AddComponent<OnScreenJoyStick>();
        stick->m_ControlPath = kStick;
        stick->mJoyStickDir = c.dir;
        EXPECT_FLOAT_EQ(stick->movementRange(), 50);
        engine.Step();  // its first frame: the resting place

        const eng::Vec2 from = kCentre + rest;
        Frame(from, true, 1);
        for (int i = 1; i <= 4; ++i) Frame(from + c.drag * (i / 4.0f), true, 1);
        Frame(from + c.drag, true, 1);
        EXPECT_NEAR(Stick().x, c.sent.x, 1e-4f);
        EXPECT_NEAR(Stick().y, c.sent.y, 1e-4f);
        EXPECT_NEAR(knob->anchoredPosition().x, rest.x + c.knob.x, 1e-3f);
        EXPECT_NEAR(knob->anchoredPosition().y, rest.y + c.knob.y, 1e-3f);

        Frame(from + c.drag, false, 0);
        Frame(from + c.drag, false, 0);
        EXPECT_EQ(knob->anchoredPosition(), rest);
        EXPECT_EQ(Stick(), (eng::Vec2{0, 0}));
        eng::Destroy(area->gameObject());
        engine.Step();
    }
}

// A finger that leaves the screen unseen by the stick (a mouse: no touches at all) must not
// leave the boat or hook turning: the guard takes the knob home and the direction back to 0.
TEST_F(OnScreenControlsTest, AJoystickReleasedByTheGuardLetsGoOfItsDirection) {
    eng::ui::RectTransform* area = Widget("Area", nullptr, {}, {400, 400});
    eng::ui::RectTransform* knob = Widget("Knob", area, {}, {100, 100});
    auto* stick = knob->gameObject()->AddComponent<OnScreenJoyStick>();
    stick->m_ControlPath = kStick;
    engine.Step();

    Frame(kCentre, true, 1);
    for (int i = 1; i <= 4; ++i) Frame(kCentre + eng::Vec2{-10.0f * i, 0}, true, 1);
    Frame(kCentre + eng::Vec2{-40, 0}, true, 1);
    ASSERT_NEAR(Stick().x, -0.8f, 1e-4f);
    Frame(kCentre + eng::Vec2{-40, 0}, true, 0);  // the finger's touch is gone, the widget heard nothing
    Frame(kCentre + eng::Vec2{-40, 0}, true, 0);
    EXPECT_EQ(Stick(), (eng::Vec2{0, 0}));
    EXPECT_EQ(knob->anchoredPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(MutiTouchController::Count(), 0);
    Frame(kCentre + eng::Vec2{-40, 0}, false, 0);
    EXPECT_EQ(Stick(), (eng::Vec2{0, 0}));
}

TEST_F(OnScreenControlsTest, TheTouchPadSendsMovementAndKeepsItUntilTheGuardLetsGo) {
    eng::ui::RectTransform* padRect = Widget("Pad", nullptr, {}, {500, 500});
    auto* pad = padRect->gameObject()->AddComponent<OnScreenTouchPad>();
    pad->m_ControlPath = kStick;
    pad->sensitivity = 0.5f;
    engine.Step();
    EXPECT_EQ(ColorOf(pad), (eng::Color{1, 1, 1, 0})) << "invisible, yet it takes touches";

    Frame(kCentre, true, 1);
    Frame(kCentre + eng::Vec2{20, 0}, true, 1);  // past the drag threshold
    Frame(kCentre + eng::Vec2{28, 6}, true, 1);
    Frame(kCentre + eng::Vec2{28, 6}, true, 1);
    EXPECT_NEAR(Stick().x, 4, 1e-4f);
    EXPECT_NEAR(Stick().y, 3, 1e-4f);
    // Held still, then lifted with a second finger still down: nothing is popped yet.
    Frame(kCentre + eng::Vec2{28, 6}, true, 2);
    Frame(kCentre + eng::Vec2{28, 6}, false, 2);
    Frame(kCentre + eng::Vec2{28, 6}, false, 2);
    EXPECT_NEAR(Stick().x, 4, 1e-4f) << "the last movement stays in the control";
    Frame(kCentre, false, 0);
    Frame(kCentre, false, 0);
    EXPECT_EQ(Stick(), (eng::Vec2{0, 0}));
}

}  // namespace
