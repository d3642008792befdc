/*
 * Follows the title screen of the hub through its states: shown at first, hidden by the start
 * button, brought back from the HUD and skipped on return from another scene. A change of state is
 * read from several sides at once: which of title and HUD is active, the inGame flag, the
 * launcher's state and the camera's size, which settles at 12 for the title and 8.5 for play. The
 * camera zooms over time, so tests run frames before they compare its size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/Routines.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/PlayerStats.h"
#include "game/world/CameraManager.h"
#include "game/world/HubFixture.h"
#include "support/KitRoot.h"

namespace {

class MainMenuTest : public HubTest {
protected:
    float Size() const { return CameraManager::Instance->virtualCamera->orthographicSize; }
    bool Zooming() const { return eng::Routines::IsRunning(CameraManager::Instance->zoomCameraRoutine); }
    // Counts 60 frames to the second, so 3.1 seconds are 186 frames. Rounding keeps a product that
    // falls just under a whole number from losing a frame.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    bool InGame() const { return PlayerStats::Instance->inGame; }
    bool TitleShown() const { return title->gameObject()->activeSelf(); }
    bool HudShown() const { return hud->gameObject()->activeSelf(); }
    // Clicks the button of whichever title is the live instance, so it also works after a reload
    // has replaced the title.
    void PressStart() { MainMenu::Instance->StartGameBtn->Click(); }
};

TEST_F(MainMenuTest, TheFirstTitleZoomsOutAndHoldsTheGameWhicheverStartsFirst) {
    // Both orders must end alike, so neither the title nor the launcher may rely on the other
    // having woken.
    for (bool titleFirst : {true, false}) {
        SCOPED_TRACE(titleFirst ? "title wakes first" : "launcher wakes first");
        LoadHub({.rig = true, .title = true, .titleBeforeBoat = titleFirst});
        Run(3.5f);
        EXPECT_EQ(MainMenu::Instance, title.Get());
        EXPECT_TRUE(TitleShown());
        EXPECT_FALSE(HudShown());
        EXPECT_FALSE(InGame());
        EXPECT_EQ(launcher->launcherState(), State::Inactive);
        EXPECT_EQ(Size(), 12.0f);
        const float x = player->transform()->position().x;
        Hold("a", true);
        engine.RunFrames(10);
        Hold("a", false);
        // An exact comparison: with the title up, ten frames of a held key must not move the
        // player at all.
        EXPECT_EQ(player->transform()->position().x, x);
    }
}

TEST_F(MainMenuTest, StartButtonStartsTheGameShowsTheHudAndZoomsBackIn) {
    BuildKitRoot(false);
    LoadHub({.rig = true, .title = true});
    Run(3.5f);
    // Drops what loading wrote, so the search below sees just the messages that follow the click.
    log.Clear();
    PressStart();
    EXPECT_EQ(launcher->launcherState(), State::Idle);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(MainMenu::Instance, title.Get());  // hidden, still the live title
    // The start runs first, then the two advertisements.
    ASSERT_EQ(log.lines().size() >= 2, true);
    // Starting at -1 lets two comparisons cover everything: box at 0 or more means the first
    // message was found, and black beyond it means the second was found and came later.
    int box = -1, black = -1;
    for (size_t i = 0; i < log.lines().size(); ++i) {
        if (log.lines()[i].text == "Desktop host: BaoXiang()") box = static_cast<int>(i);
        if (log.lines()[i].text == "Desktop host: ShowInterstitialAd2()") black = static_cast<int>(i);
    }
    EXPECT_GE(box, 0);
    EXPECT_GT(black, box);
    Run(3.1f);
    EXPECT_EQ(Size(), 8.5f);

    // Now the player walks.
    const float x = player->transform()->position().x;
    Hold("a", true);
    engine.RunFrames(10);
    Hold("a", false);
    EXPECT_LT(player->transform()->position().x, x);
}

TEST_F(MainMenuTest, TheHudsExitBringsTheTitleBackUnlessTheHookIsOut) {
    LoadHub({.rig = true, .title = true});
    engine.Step();
    PressStart();
    // Lets the start's zoom finish. Otherwise the check for a running zoom below could see that
    // one instead of one begun by GoToMainMenu.
    Run(3.1f);

    for (State out : {State::Firing, State::Retracting}) {
        SCOPED_TRACE(ToString(out));
        launcher->launcherState(out);  // the stored value only: no hook is needed here
        // With the hook out the call must change nothing: title, HUD, game flag and camera stay as
        // they were.
        title->GoToMainMenu();
        EXPECT_FALSE(TitleShown());
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(InGame());
        EXPECT_FALSE(Zooming());
    }
    launcher->launcherState(State::Idle);

    title->GoToMainMenu();
    EXPECT_TRUE(TitleShown());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(InGame());
    // Returning to the title leaves the launcher Idle, unlike the first title, which holds it
    // Inactive.
    EXPECT_EQ(launcher->launcherState(), State::Idle);
    Run(3.1f);
    EXPECT_EQ(Size(), 12.0f);

    // And the start button takes the player back in.
    PressStart();
    EXPECT_FALSE(TitleShown());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(InGame());
    Run(3.1f);
    EXPECT_EQ(Size(), 8.5f);
}

TEST_F(MainMenuTest, ComingBackFromTheScalingSceneSkipsTheTitle) {
    LoadHub({.rig = true, .title = true});
    engine.Step();
    PressStart();
    Run(3.1f);
    PlayerInventory::Instance->AddUnScaledFish(Fish(false));
    PlacePlayer(PlayerRig::kScalingX);
    engine.RunFrames(2);
    Tap("e");
    ASSERT_EQ(ActiveScene(), "Scaling");

    // Holds the title of the hub being left. The reference turns false once that object is
    // destroyed, which shows that the title found afterwards is a new one.
    eng::Ref<MainMenu> before = MainMenu::Instance;
    eng::SceneManager::LoadScene("Hub World");
    // This step puts the new scene in place and the next is the title's first frame, where the
    // game starts without a click.
    engine.Step();
    EXPECT_FALSE(before);
    engine.Step();
    // The title of the reloaded hub took over and started the game at its first frame.
    EXPECT_EQ(MainMenu::Instance, title.Get());
    EXPECT_FALSE(TitleShown());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(InGame());
    EXPECT_EQ(launcher->launcherState(), State::Idle);
    Run(3.1f);
    EXPECT_EQ(Size(), 8.5f);
}

TEST_F(MainMenuTest, ASecondTitleInTheSameSceneRemovesItself) {
    LoadHub({.rig = true, .title = true});
    engine.Step();
    eng::Ref<MainMenu> first = MainMenu::Instance;
    eng::Ref<MainMenu> second = PlayerRig::BuildTitle(hud.Get());
    ASSERT_TRUE(second);
    EXPECT_EQ(MainMenu::Instance, first.Get());
    // The duplicate is switched off at once but destroyed later: the reference still holds here
    // and turns false after the step.
    EXPECT_FALSE(second->gameObject()->activeInHierarchy());
    EXPECT_FALSE(MainMenu::IsShowing() && MainMenu::Instance != first.Get());
    engine.Step();
    EXPECT_FALSE(second);
    // A title that had run its start would have set the launcher to Idle, as the start button
    // does.
    EXPECT_EQ(launcher->launcherState(), State::Inactive);  // nothing of it ran
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

}  // namespace
