/*
 * Places the player at the hub's stations, presses the interaction keys and checks what follows.
 * Physics records the station in lastInteraction, and a key press then acts on it: it starts a
 * cast, loads the scaling scene, feeds, or refuses with a log line and a notice, depending on the
 * launcher and the fish stores. Results are read from the log, notices, sounds, launcher state,
 * active scene and a feeding counter. Recordings are cleared after the player has arrived and
 * before the press, so what is counted comes from the press.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/world/HubFixture.h"
#include "game/world/InterationsHandler.h"

namespace {

// The hub is loaded for every test, but StartPlaying is left to the test because one of them
// presses keys while the launcher is still inactive.
class PlayerMovementInteractionTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        LoadHub();
    }

    // Walks the player into a station (or anywhere) and lets the trigger notice.
    void StandAt(float x) {
        // Three frames at 60 a second make 0.05 s, room for at least two physics steps of 0.02 s.
        PlacePlayer(x);
        engine.RunFrames(3);
    }

    // Resets the recordings but not feedings, the fish stores or the launcher.
    void Clear() {
        log.Clear();
        notices.clear();
        eng::Audio::ClearPlayed();
        events.clear();
    }

    // Everything an interaction could have started.
    void ExpectNothingStarted() {
        // Needs StartPlaying beforehand, since an inactive launcher fails this check, and
        // CountFeedings, without which the last line proves nothing.
        EXPECT_EQ(launcher->launcherState(), State::Idle);
        EXPECT_EQ(ActiveScene(), "Hub World");
        EXPECT_EQ(CountPlayed("钓鱼"), 0);
        EXPECT_EQ(CountPlayed("喂食"), 0);
        EXPECT_EQ(feedings, 0);
    }

    void CountFeedings() {
        // Registers on the current player, so the hub must be loaded already. A second call in one
        // test would count each feeding twice.
        player->FeedingCustomer.Register([this] { ++feedings; });
    }

    int feedings = 0;
};

TEST_F(PlayerMovementInteractionTest, EachStationRefusesOnItsStoreWithItsLogAndNotice) {
    StartPlaying();
    CountFeedings();
    struct Case {
        float x;
        bool unscaledFull;
        const char* logLine;
        const char* notice;
    };
    // Fishing refuses when the store of unscaled fish is full; scaling and feeding refuse when the
    // store they draw from is empty.
    const Case cases[] = {
        {PlayerRig::kFishingX, true, "鱼满了", "捕鱼数量已达上限，请先刮鳞"},
        {PlayerRig::kScalingX, false, "没有需要刮鳞的鱼", "请先钓鱼，再刮鳞"},
        {PlayerRig::kFeedingX, false, "请先准备肉", "请先刮鳞，再投喂"},
    };
    for (const char* key : {"e", "space"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " at " + c.logLine);
            // Both stores are emptied on every pass, or the fish filled in for the fishing case
            // would still be there at the scaling station.
            PlayerInventory::Instance->unscaledFish.clear();
            PlayerInventory::Instance->scaledFish.clear();
            if (c.unscaledFull) FillUnscaled();
            StandAt(c.x);
            Clear();
            Tap(key);
            EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.logLine));
            EXPECT_EQ(notices, std::vector<std::string>{c.notice});
            ExpectNothingStarted();
        }
    }
}

TEST_F(PlayerMovementInteractionTest, OutsideEveryStationNothingHappensAndNothingShows) {
    StartPlaying();
    CountFeedings();
    // With a fish in both stores, scaling and feeding would have work to do, so the silence comes
    // from where the player stands.
    PlayerInventory::Instance->AddUnScaledFish(Fish(false));
    PlayerInventory::Instance->AddScaledFish(Fish(true));
    StandAt(-3.5f);
    ASSERT_EQ(player->interactionsHandler->lastInteraction, "");
    Clear();
    Tap("e");
    Tap("space");
    EXPECT_TRUE(notices.empty());
    ExpectNothingStarted();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Idle"));  // the action path names the state
}

TEST_F(PlayerMovementInteractionTest, FishingStartsACastOnlyWhileTheLauncherIsIdle) {
    StandAt(PlayerRig::kFishingX);
    ASSERT_EQ(player->interactionsHandler->lastInteraction, InterationsHandler::kFishingTrigger);
    // The station is already known at this point, so it is the inactive launcher that stops the
    // cast.
    Clear();
    // Before the title starts the game.
    Tap("e");
    Tap("space");
    EXPECT_EQ(launcher->launcherState(), State::Inactive);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Inactive"));
    EXPECT_EQ(CountPlayed("钓鱼"), 0);

    StartPlaying();
    Clear();
    Tap("e");
    EXPECT_EQ(launcher->launcherState(), State::Firing);
    EXPECT_EQ(CountPlayed("钓鱼"), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "开始钓鱼"));
    EXPECT_TRUE(notices.empty());

    // The hook is out: neither input starts anything, the action path still names the state.
    log.Clear();
    Tap("space");
    Tap("e");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Firing"));
    EXPECT_EQ(log.Count("开始钓鱼"), 0);
    // The sounds were not cleared along with the log, so this 1 is the first cast's.
    EXPECT_EQ(CountPlayed("钓鱼"), 1);
}

TEST_F(PlayerMovementInteractionTest, ScalingLoadsTheScalingSceneWhenAFishWaits) {
    StartPlaying();
    PlayerInventory::Instance->AddUnScaledFish(Fish(false));
    StandAt(PlayerRig::kScalingX);
    Clear();
    Tap("space");
    EXPECT_EQ(ActiveScene(), "Scaling");
    EXPECT_TRUE(notices.empty());
    // The kept stores carry the fish across.
    ASSERT_TRUE(PlayerInventory::Instance);
    // Loading the scene does not use up the fish; it is still waiting there to be scaled.
    EXPECT_EQ(PlayerInventory::Instance->unscaledFish.size(), 1u);
}

TEST_F(PlayerMovementInteractionTest, FeedingPlaysAndTellsItsListenersWhenMeatIsReady) {
    StartPlaying();
    CountFeedings();
    PlayerInventory::Instance->AddScaledFish(Fish(true));
    StandAt(PlayerRig::kFeedingX);
    Clear();
    Tap("e");
    EXPECT_EQ(CountPlayed("喂食"), 1);
    EXPECT_EQ(feedings, 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(launcher->launcherState(), State::Idle);
}

TEST_F(PlayerMovementInteractionTest, LeavingAnyColliderForgetsTheStationUntilTheNextPhysicsStep) {
    StartPlaying();
    PlayerInventory::Instance->AddUnScaledFish(Fish(false));
    // The rail is a plain collider, no station, and overlaps the player at the scaling station.
    eng::GameObject* rail = eng::GameObject::Create("Rail");
    rail->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    rail->transform()->SetPosition({PlayerRig::kScalingX, PlayerRig::kDeckY + 0.5f, 0});
    StandAt(PlayerRig::kScalingX);
    // Frames of exactly one physics step each.
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    ASSERT_EQ(player->interactionsHandler->lastInteraction, InterationsHandler::kScalingTrigger);

    // The rail leaves in the same step in which E goes down: the press finds no station.
    Clear();
    rail->transform()->SetPosition({50, 50, 0});
    // Hold with a step of 0.02 s, not Tap, puts the rail's exit and the key press into the same
    // frame. The exit is handled first and empties lastInteraction, so the press has nothing to
    // act on.
    Hold("e", true);
    engine.Step(0.02f);
    Hold("e", false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Exit Collision: Rail"));
    EXPECT_EQ(player->interactionsHandler->lastInteraction, "");
    // The player never left the scaling station; losing the rail's contact was enough to forget
    // it.
    EXPECT_EQ(Count("ExitScaling"), 0);
    // One more physics step with the player still inside the station brings it back, without a new
    // entry. The missed press is not made up for, so the hub stays active until the next tap.
    engine.Step(0.02f);
    EXPECT_EQ(ActiveScene(), "Hub World");
    EXPECT_EQ(player->interactionsHandler->lastInteraction, InterationsHandler::kScalingTrigger);

    Tap("e");
    EXPECT_EQ(ActiveScene(), "Scaling");
}

}  // namespace
