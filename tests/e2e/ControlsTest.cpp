// The real "Hub World" played by touch: a finger on the HUD's interact button at the fishing
// station casts the hook, and a finger held on the speed-up button speeds the hook up until it
// lifts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/HudContent.h"
#include "game/content/Scenes.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/fishing/HookMovement.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/core/MutiTouchController.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"

namespace {

using State = HookLauncher::HookLauncherState;

// Boots the hub, walks the player to the fishing station with the keyboard, then presses HUD
// buttons and checks the hook's state and speed. SetUp steps one frame after the boot before it
// looks up the player, and takes the launcher from it. Finger moves the pointer, sets press and
// touch together and steps one frame, so a full tap takes two calls. TearDown lifts keys, pointer
// and touches before the base class tears down, because these input devices are shared and would
// carry a held state into the next test.
class ControlsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        ASSERT_TRUE(launcher);
    }
    void TearDown() override {
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        eng::Touchscreen::current().ReleaseAll();
        StateTest::TearDown();
    }

    State state() const { return launcher->launcherState(); }

    // The primary finger on the middle of a widget (down) or off the screen (up).
    void Finger(const char* widget, bool down) {
        if (down) {
            eng::GameObject* go = eng::GameObject::Find(widget);
            ASSERT_TRUE(go && go->activeInHierarchy()) << widget;
            // The layout is brought up to date first, so that the corners read below match where
            // the widget is drawn now.
            if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
            eng::Vec2 corners[4];
            static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
            // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (100, 40)
            // and (200, 80) give (150, 60).
            eng::Pointer::current().SetPosition((corners[0] + corners[2]) * 0.5f);
        }
        // On release the position stays where the press left it and the widget name is not looked
        // up, so the finger lifts over the spot it pressed.
        eng::Pointer::current().SetPressed(down);
        eng::Touchscreen::current().SetTouch(1, down);
        engine.Step();
    }

    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
};

using controls = ControlsTest;

TEST_F(controls, TheInteractButtonCastsAtTheFishingStationAndSpeedUpIsHeldByAFinger) {
    ASSERT_TRUE(MainMenu::Instance);
    MainMenu::Instance->StartGameBtn->Click();
    ASSERT_EQ(state(), State::Idle);
    eng::Keyboard::current()->SetKey("a", true);
    // Capped at 300 frames: a player who never reaches the trigger fails the assertion below
    // instead of looping for ever.
    for (int i = 0; i < 300 && player->interactionsHandler->lastInteraction != InterationsHandler::kFishingTrigger; ++i)
        engine.Step();
    eng::Keyboard::current()->SetKey("a", false);
    engine.Step();
    ASSERT_EQ(player->interactionsHandler->lastInteraction, InterationsHandler::kFishingTrigger);

    Finger(HudContent::kInteractButton, true);
    Finger(HudContent::kInteractButton, false);
    engine.Step();
    ASSERT_EQ(state(), State::Firing);
    auto* hook = launcher->currnetHook->GetComponent<HookMovement>();
    ASSERT_TRUE(hook);

    engine.RunFrames(5);
    const float normal = hook->moveSpeed;
    Finger("SpeedUp", true);
    // With the frame inside Finger this makes 31 frames held, about half a second at 60 frames a
    // second.
    engine.RunFrames(30);
    const float fast = hook->moveSpeed;
    EXPECT_GT(fast, normal * 1.5f) << "held for half a second";
    Finger("SpeedUp", false);
    engine.RunFrames(30);
    // Only a drop of more than 1 is asked for, because the speed eases down: from 12, a reading of
    // 10.5 passes and 11.5 fails.
    EXPECT_LT(hook->moveSpeed, fast - 1.0f) << "lifting the finger eases back towards the base";
    EXPECT_EQ(OnScreenInput::MutiTouchController::Count(), 0);

    // The guard is kept across loads: a hub loaded again does not add a second one.
    eng::SceneManager::LoadScene(Scenes::kHub);
    engine.RunFrames(2);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
    EXPECT_EQ(eng::FindObjectsOfType<OnScreenInput::MutiTouchController>().size(), 1u);
}

}  // namespace
