/*
 * Drives input actions from the outside: feeds key states and control values, steps the engine and
 * compares the callbacks and polled state that follow. A fed value takes effect in the next
 * Engine::Step, which fires started, performed and canceled before components update. A recorder
 * turns those callbacks into short strings, so one comparison covers their order, frame and value.
 * The fixture supplies a new engine, an enabled asset and a recorder on Jump; the last test makes
 * its own, since its asset has to outlive an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputSystemService.h"
#include "engine/input/Keyboard.h"

namespace {

using eng::InputAction;
using eng::InputActionPhase;

// Jump has two bindings and no initial state check, while Fire has the check; the test on keys
// held at enabling rests on that difference.
const char* kAsset = R"({"name": "Test", "maps": [{"name": "Player", "id": "m",
  "actions": [
    {"name": "Jump", "type": "Button", "id": "a1", "expectedControlType": "Button", "initialStateCheck": false},
    {"name": "Fire", "type": "Button", "id": "a2", "initialStateCheck": true},
    {"name": "Steer", "type": "Value", "id": "a3", "initialStateCheck": true}],
  "bindings": [
    {"id": "b1", "path": "<Keyboard>/space", "action": "Jump"},
    {"id": "b2", "path": "<Keyboard>/upArrow", "action": "Jump"},
    {"id": "b3", "path": "<Keyboard>/f", "action": "Fire"},
    {"id": "b4", "path": "<Gamepad>/stick", "action": "Steer"}]}]})";

// Records the phases of an action as "s", "p", "c" with the frame they fired in.
struct Recorder {
    std::vector<std::string> events;
    // The callbacks capture this, so a Recorder must stay where it is after Attach: copied or
    // moved, it would leave them pointing at the old object.
    std::vector<eng::arch::UnRegisterHandle> handles;

    void Attach(InputAction& a) {
        handles.push_back(a.started.Register([this](const InputAction::CallbackContext& c) { Add("s", c); }));
        handles.push_back(a.performed.Register([this](const InputAction::CallbackContext& c) { Add("p", c); }));
        handles.push_back(a.canceled.Register([this](const InputAction::CallbackContext& c) { Add("c", c); }));
    }
    void Add(const char* tag, const InputAction::CallbackContext& c) {
        // The cast drops the fraction: performed at 1.0 in frame 2 gives "p2=1", while a value of
        // 0.5 shows as 0.
        events.push_back(std::string(tag) + std::to_string(eng::Time::frameCount()) + "=" +
                         std::to_string(static_cast<int>(c.ReadValue<float>())));
    }
    // Empties the list as it reads, so an expectation covers just what fired since the previous
    // Take.
    std::string Take() {
        std::string all;
        for (auto& e : events) all += (all.empty() ? "" : " ") + e;
        events.clear();
        return all;
    }
};

class InputActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset = eng::InputActionAsset::FromJson(kAsset);
        // A fatal failure here makes gtest skip the test body, which would otherwise use a null
        // asset.
        ASSERT_TRUE(asset);
        jump = asset->FindAction("Jump");
        asset->Enable();
        rec.Attach(*jump);
    }
    eng::Keyboard& keys() { return eng::InputSystem::service().keyboard(); }

    eng::Engine engine;
    std::unique_ptr<eng::InputActionAsset> asset;
    // Borrowed from asset; it dangles once a test resets that.
    InputAction* jump = nullptr;
    Recorder rec;
};

TEST_F(InputActionTest, ButtonStartsPerformsAndCancelsInTheFramesOfTheKey) {
    engine.Step();  // frame 1
    keys().SetKey("space", true);
    EXPECT_EQ(rec.Take(), "");  // nothing until the frame runs
    engine.Step();              // frame 2
    EXPECT_EQ(rec.Take(), "s2=1 p2=1");
    EXPECT_TRUE(jump->IsPressed());
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_EQ(jump->phase(), InputActionPhase::Performed);
    engine.Step();  // frame 3: still held
    EXPECT_EQ(rec.Take(), "");
    EXPECT_TRUE(jump->IsPressed());
    EXPECT_FALSE(jump->WasPressedThisFrame());
    keys().SetKey("space", false);
    engine.Step();  // frame 4
    EXPECT_EQ(rec.Take(), "c4=0");
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_EQ(jump->phase(), InputActionPhase::Waiting);
    engine.Step();
    EXPECT_FALSE(jump->WasReleasedThisFrame());
}

// Both changes reach the keyboard before any frame runs. Looking at the final state alone would
// find the key up and miss the tap; instead frame 1 reports both edges, fires the three callbacks
// in order and ends with the action not pressed.
TEST_F(InputActionTest, PressAndReleaseBetweenTwoFramesIsStillAPress) {
    keys().SetKey("space", true);
    keys().SetKey("space", false);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s1=1 p1=1 c1=0");
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_TRUE(keys().key("space").wasPressedThisFrame());
    engine.Step();
    EXPECT_EQ(rec.Take(), "");
    EXPECT_FALSE(jump->WasPressedThisFrame());
}

// What an Update sees: the callbacks of the frame already ran.
class PressWatcher : public eng::Component {
public:
    // Set by the test after AddComponent and before the first Step, since Update follows these
    // pointers unchecked. Two of them lead to locals of the test, so the engine must not step once
    // the test body has ended.
    InputAction* action = nullptr;
    const bool* calledBack = nullptr;
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // The "+cb" part stays on once set, as the test never clears the flag: frame 1 logs
        // "pressed+cb", frame 2 "-+cb".
        log->push_back(std::string(action->WasPressedThisFrame() ? "pressed" : "-") + (*calledBack ? "+cb" : ""));
    }
};

TEST_F(InputActionTest, CallbacksRunBeforeTheFirstUpdateOfTheFrame) {
    bool calledBack = false;
    auto handle = jump->performed.Register([&](const InputAction::CallbackContext&) { calledBack = true; });
    std::vector<std::string> seen;
    auto* w = eng::GameObject::Create("watcher")->AddComponent<PressWatcher>();
    w->action = jump;
    w->calledBack = &calledBack;
    w->log = &seen;
    keys().SetKey("upArrow", true);  // the second binding of the action
    engine.Step();
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"pressed+cb", "-+cb"}));
}

TEST_F(InputActionTest, KeysOutsideTheBindingsChangeNothing) {
    for (const char* k : {"e", "a", "leftShift", "enter", "0"}) keys().SetKey(k, true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "");
    for (InputAction* a : asset->actions()) {
        EXPECT_FALSE(a->IsPressed()) << a->name();
        EXPECT_FALSE(a->WasPressedThisFrame()) << a->name();
    }
}

TEST_F(InputActionTest, DisabledActionIsSilentAndDisablingAPressCancelsIt) {
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s1=1 p1=1");
    // Disable cancels at once, outside any Step, so the cancel still carries frame 1. It also
    // clears the pressed edge, although the press belongs to this same frame.
    jump->Disable();
    EXPECT_EQ(rec.Take(), "c1=0");
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_EQ(jump->phase(), InputActionPhase::Disabled);
    keys().SetKey("space", false);
    engine.Step();
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "");
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_FALSE(asset->FindActionMap("Player")->FindAction("Jump")->enabled());
    EXPECT_TRUE(asset->FindActionMap("Player")->enabled());  // its other actions still are
}

TEST_F(InputActionTest, AKeyHeldWhenEnablingWaitsForItsReleaseUnlessTheActionChecksState) {
    asset->Disable();
    keys().SetKey("space", true);
    keys().SetKey("f", true);
    // Makes both keys already held in frame 1. Without this Step their press would arrive in the
    // first enabled frame and count as a new one for both actions.
    engine.Step();
    Recorder fire;
    fire.Attach(*asset->FindAction("Fire"));
    asset->Enable();
    engine.Step();
    EXPECT_EQ(rec.Take(), "");            // Jump: no initial state check
    EXPECT_EQ(fire.Take(), "s2=1 p2=1");  // Fire: checks the initial state
    EXPECT_FALSE(jump->IsPressed());
    // Frame 3 releases the key, and after that the press of frame 4 counts for Jump again.
    keys().SetKey("space", false);
    engine.Step();
    EXPECT_EQ(rec.Take(), "");  // the release of a press it never saw
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s4=1 p4=1");
}

TEST_F(InputActionTest, RemovingACallbackTakesOnlyThatOneAndTwiceIsHarmless) {
    int a = 0, b = 0;
    auto ha = jump->performed.Register([&](const InputAction::CallbackContext&) { ++a; });
    auto hb = jump->performed.Register([&](const InputAction::CallbackContext&) { ++b; });
    ha.UnRegister();
    ha.UnRegister();
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    hb.UnRegister();
    asset.reset();  // a handle outliving its action stays safe
    hb.UnRegister();
}

// The keyboard and the on-screen write are kept as separate sources, and the control is down while
// either holds it. Frames 2 and 3 therefore bring no edge, and the cancel waits for the key in
// frame 4. In frames 5 to 7 the widget holds it alone: ReleaseAll leaves that hold in place, and
// writing 0 ends it.
TEST_F(InputActionTest, OnScreenWriteAndKeyAreOneInputButStayApart) {
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s1=1 p1=1");
    // A finger presses and lifts the on-screen Space while the key is held: no new press, no release.
    ASSERT_TRUE(eng::InputSystem::SetControlValue("<Keyboard>/space", 1.0f));
    engine.Step();
    // Spelled with a capital S: control names match without regard to case, so this takes back the
    // same write.
    ASSERT_TRUE(eng::InputSystem::SetControlValue("<Keyboard>/Space", 0.0f));
    engine.Step();
    EXPECT_EQ(rec.Take(), "");
    EXPECT_TRUE(jump->IsPressed());
    keys().SetKey("space", false);
    engine.Step();
    EXPECT_EQ(rec.Take(), "c4=0");
    // The widget alone presses the key for every reader, the keyboard included.
    eng::InputSystem::SetControlValue("<Keyboard>/space", 1.0f);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s5=1 p5=1");
    EXPECT_TRUE(keys().key("space").isPressed());
    keys().ReleaseAll();  // focus loss takes back the device, not the widget
    engine.Step();
    EXPECT_TRUE(jump->IsPressed());
    eng::InputSystem::SetControlValue("<Keyboard>/space", 0.0f);
    engine.Step();
    EXPECT_EQ(rec.Take(), "c7=0");
}

TEST_F(InputActionTest, ControlWritesToUnknownPlacesAreRefused) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::InputSystem::SetControlValue("<Keyboard>/nokey", 1.0f));
    EXPECT_FALSE(eng::InputSystem::SetControlValue("Keyboard/space", 1.0f));
    EXPECT_FALSE(eng::InputSystem::SetControlValue("", 1.0f));
    EXPECT_EQ(log.Count("No input control"), 3);
    engine.Step();
    EXPECT_EQ(rec.Take(), "");
}

// Frame 1 starts and performs with {0, 0.5}, recorded as 0 by the cast. Frame 2 changes the value
// and performs again without a new start, frame 3 changes nothing and stays silent, and frame 4
// returns to zero and cancels.
TEST_F(InputActionTest, ValueActionFollowsAVirtualControl) {
    Recorder steer;
    InputAction* action = asset->FindAction("Steer");
    steer.Attach(*action);
    eng::InputSystem::SetControlValue("<Gamepad>/stick", eng::Vec2{0.0f, 0.5f});
    engine.Step();
    eng::InputSystem::SetControlValue("<Gamepad>/stick", eng::Vec2{0.0f, 1.0f});
    engine.Step();
    EXPECT_EQ(action->ReadValue<eng::Vec2>(), (eng::Vec2{0.0f, 1.0f}));
    engine.Step();
    eng::InputSystem::SetControlValue("<Gamepad>/stick", eng::Vec2{});
    engine.Step();
    EXPECT_EQ(steer.Take(), "s1=0 p1=0 p2=1 c4=0");
}

TEST_F(InputActionTest, CallbackMayDisableOrDestroyWhatIsRunning) {
    // Registered after the recorder, which therefore logs the start before this disables the
    // action.
    auto h = jump->started.Register([&](const InputAction::CallbackContext&) { jump->Disable(); });
    keys().SetKey("space", true);
    engine.Step();
    EXPECT_EQ(rec.Take(), "s1=1 c1=0");  // no performed after the cancel
    h.UnRegister();

    asset->Enable();
    // The key is still down from before, and Jump ignores a key held at enabling; it needs this
    // release for the next press to start it.
    keys().SetKey("space", false);
    engine.Step();
    // Destroys the action from inside its own callback, so the code that fired it may touch
    // neither action nor asset afterwards.
    auto gone = jump->started.Register([&](const InputAction::CallbackContext&) { asset.reset(); });
    keys().SetKey("space", true);
    engine.Step();  // the sanitizers watch this one
    EXPECT_EQ(asset, nullptr);
}

// The game keeps its asset for the whole run while tests and scene loads make new contexts.
TEST(InputActionContexts, AnAssetOutlivingItsEngineWorksInTheNext) {
    // Made with no engine alive and declared before both, so the asset serves either one and is
    // destroyed last.
    auto asset = eng::InputActionAsset::FromJson(kAsset);
    ASSERT_TRUE(asset);
    InputAction* jump = asset->FindAction("Jump");
    Recorder rec;
    rec.Attach(*jump);
    {
        eng::Engine first;
        asset->Enable();
        eng::InputSystem::service().keyboard().SetKey("space", true);
        first.Step();
        EXPECT_TRUE(jump->IsPressed());
    }
    // Read after the engine is gone: its end fires no cancel, even with the key still down.
    EXPECT_EQ(rec.Take(), "s1=1 p1=1");
    eng::Engine second;
    EXPECT_FALSE(jump->IsPressed());  // the old key is not held here
    EXPECT_TRUE(jump->enabled());
    // Frame numbers start over with the new engine. This idle Step is frame 1, so the press below
    // is recorded in frame 2.
    second.Step();
    EXPECT_EQ(rec.Take(), "");
    eng::Keyboard::current()->SetKey("space", true);
    second.Step();
    EXPECT_EQ(rec.Take(), "s2=1 p2=1");
    EXPECT_TRUE(jump->WasPressedThisFrame());
}

}  // namespace
