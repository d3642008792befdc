/*
 * Drives the hook launcher from state to state by hand and reads back which splash clips were
 * played. The fixture builds the sounds before the launcher, then steps one frame so that they can
 * find it; after that, setLauncherState alone must bring the clip, since the first test checks
 * with no frame in between. The second test covers the link's end, by disabling the component and
 * by destroying its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/FishingExtrasContent.h"
#include "game/fishing/FishingSoundClips.h"
#include "game/fishing/HookTestFixture.h"

namespace {

using State = HookLauncher::HookLauncherState;

class FishingSoundClipsTest : public HookTest {
protected:
    void SetUp() override {
        HookTest::SetUp();
        boat = eng::GameObject::Create("Boat");
        boat->transform()->SetPosition({0, -10, 0});
        FishingExtrasContent::BuildFishingSounds(boat->transform());  // before the launcher: found all the same
        launcher = BuildHookLauncher(boat->transform(), nullptr, nullptr, {0, 0})->GetComponent<HookLauncher>();
        sounds = eng::GameObject::Find(FishingExtrasContent::kSoundsName)->GetComponent<FishingSoundClips>();
        engine.Step();  // the first frame: the sounds find the launcher
        // Whatever was played during setup is dropped, so the exact lists below start from empty.
        eng::Audio::ClearPlayed();
    }

    // Clips the sounds' own source played, in order.
    std::vector<std::string> Splashes() const {
        std::vector<std::string> out;
        // Picks by name, so other recorded clips cannot upset the comparisons.
        for (const std::string& clip : Played())
            if (clip == "splash" || clip == "pulloutSplash") out.push_back(clip);
        return out;
    }

    eng::GameObject* boat = nullptr;
    eng::Ref<HookLauncher> launcher;
    eng::Ref<FishingSoundClips> sounds;
};

TEST_F(FishingSoundClipsTest, ASplashAtTheCastAndThePullOutSplashWhenTheLauncherIsIdle) {
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->hookLauncher.Get(), launcher.Get());

    launcher->setLauncherState(State::Idle);  // the title starts the game
    EXPECT_EQ(Splashes(), std::vector<std::string>{"pulloutSplash"});

    eng::Audio::ClearPlayed();
    launcher->setLauncherState(State::Firing);
    EXPECT_EQ(Splashes(), std::vector<std::string>{"splash"});
    launcher->setLauncherState(State::Retracting);
    // The record is not cleared after the cast, so an unchanged list means that Retracting added
    // nothing.
    EXPECT_TRUE(Splashes() == std::vector<std::string>{"splash"}) << "nothing when the pull home starts";
    launcher->setLauncherState(State::Idle);
    EXPECT_EQ(Splashes(), (std::vector<std::string>{"splash", "pulloutSplash"}));
    for (const eng::PlayedSound& sound : eng::Audio::played()) EXPECT_FALSE(sound.loop) << sound.clip;
}

TEST_F(FishingSoundClipsTest, OnceDisabledTheSplashesStaySilentAlsoWhenEnabledAgain) {
    sounds->SetEnabled(false);
    sounds->SetEnabled(true);
    // Gives the enabled component a whole frame in which it could attach itself again.
    engine.Step();
    launcher->setLauncherState(State::Firing);
    launcher->setLauncherState(State::Idle);
    EXPECT_TRUE(Splashes().empty());

    eng::Destroy(sounds->gameObject());
    engine.Step();
    launcher->setLauncherState(State::Firing);  // the launcher outlives its sounds
    EXPECT_TRUE(Splashes().empty());
}

}  // namespace
