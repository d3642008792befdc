// The player's look: the animation states chosen from walking and feeding, and the animator
// controller that follows the equipped skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SaveSystem.h"
#include "game/progression/BuySkinCommand.h"
#include "game/progression/SkinPanelModel.h"
#include "game/world/HubFixture.h"
#include "game/world/PlayerAnimationStateMaster.h"
#include "game/world/PlayerController.h"
#include "tests/game/animation/AnimationTestSupport.h"

namespace {

// Checks the player's look at two levels. The hub tests drive a loaded hub with held keys,
// feedings and equip events, then read back the master's state, the animator's clip and
// controller, and the sprite. The smaller fixture further down builds a player by hand, with three
// states and fixed clip lengths, so that the order of the state stack and the listening to
// feedings can be checked alone. Hub tests call LoadHub and then StartPlaying before any input.
// Controllers are compared right after an equip, while sprites and walking states are given a few
// frames to follow.
class PlayerAppearanceTest : public HubTest {
protected:
    // Looked up through player on every call, so after a second LoadHub the helpers read the new
    // player's components.
    eng::Animator* Animator() const { return player->GetComponent<eng::Animator>(); }
    PlayerAnimationStateMaster* Master() const { return player->GetComponent<PlayerAnimationStateMaster>(); }
    std::string Controller() const {
        const auto& controller = Animator()->runtimeAnimatorController();
        return controller ? controller->name() : std::string("<none>");
    }
    std::string StateName() const {
        const auto& state = Master()->GetCurrentState();
        return state ? state->name : std::string("<none>");
    }
    std::string Clip() const { return Animator()->currentStateName(); }
    std::string Sprite() const { return player->spriteRenderer->sprite; }
    // Warning and error lines so far.
    std::vector<std::string> Complaints() const {
        // Counts from the last log.Clear(), so a test clears the log first if loading the hub
        // should not matter.
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.level >= eng::LogLevel::Warning) lines.push_back(line.text);
        return lines;
    }

    // The event carries no ID, so the model has to hold the new one before the event goes out.
    // This goes around BuySkinCommand and sets any ID, even one without an entry.
    void Equip(const std::string& id) {
        Model<SkinPanelModel>()->currentEquipedSkinID.SetValue(id);
        Arch()->SendEvent<EquipSkinEvent>();
    }

    // A real feeding at the station, with meat ready.
    void FeedAtTheStation() {
        // Meat comes first, since the station refuses a feeding without it. The three frames let
        // the trigger notice the player before the key goes down.
        PlayerInventory::Instance->AddScaledFish(Fish(true));
        PlacePlayer(PlayerRig::kFeedingX);
        engine.RunFrames(3);
        Tap("e");
    }
};

TEST_F(PlayerAppearanceTest, StandingWalkingAndFeedingPlayTheirClips) {
    LoadHub();
    StartPlaying();
    EXPECT_EQ(Controller(), PlayerRig::kPlayerController);
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_EQ(Sprite(), "skin_fisher");

    Hold("a", true);
    engine.RunFrames(3);
    EXPECT_EQ(StateName(), "Walking");
    EXPECT_EQ(Clip(), "Walk");
    EXPECT_EQ(Animator()->speed, 1.0f);
    engine.RunFrames(120);  // long past the walk clip's length: it plays while the player walks
    EXPECT_EQ(StateName(), "Walking");
    Hold("a", false);
    engine.RunFrames(2);
    EXPECT_FALSE(player->IsWalking());
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_EQ(Clip(), "Idle");

    // A feeding plays the feed clip once, then the player stands again.
    FeedAtTheStation();
    EXPECT_EQ(CountPlayed("喂食"), 1);
    EXPECT_EQ(StateName(), "Feeding");
    EXPECT_EQ(Clip(), "Feed");
    // 40 frames at 60 a second are about 0.67 s, enough to outlast the clip.
    engine.RunFrames(40);  // the feed clip lasts half a second
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_EQ(Clip(), "Idle");

    // Feeding stands before walking: it interrupts a walk, and the walk goes on after it.
    Hold("d", true);
    engine.RunFrames(2);
    ASSERT_EQ(StateName(), "Walking");
    // Triggered directly, so the player needs neither meat nor the station and can keep walking
    // with "d" still held.
    player->FeedingCustomer.Trigger();
    engine.Step();
    EXPECT_EQ(StateName(), "Feeding");
    EXPECT_EQ(Clip(), "Feed");
    engine.RunFrames(40);
    EXPECT_EQ(StateName(), "Walking");
    EXPECT_EQ(Clip(), "Walk");
}

TEST_F(PlayerAppearanceTest, TheControllerFollowsEachEquippedSkinAndTheRunningClipGoesOn) {
    LoadHub();
    StartPlaying();
    Hold("a", true);
    engine.RunFrames(10);
    ASSERT_EQ(Clip(), "Walk");
    // Drops the lines from loading, so the final check covers the equips alone.
    log.Clear();
    const struct {
        const char* id;
        const char* controller;
        const char* sprite;
    } skins[] = {
        {"skin_sailor", "PlayerSailor", "skin_sailor"},
        {"skin_pirate", "PlayerPirate", "skin_pirate"},
        {"skin_pirate", "PlayerPirate", "skin_pirate"},  // twice in a row: nothing breaks
        {"skin_captain", "PlayerCaptain", "skin_captain"},
        {"skin_fisher", "PlayerFisher", "skin_fisher"},
    };
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin.id);
        // No frame runs between this reading and the comparison, so the time must match. Ten
        // frames of walking have moved it off zero, which means a clip restarted by the controller
        // swap would show.
        const float before = Animator()->currentNormalizedTime();
        Equip(skin.id);
        EXPECT_EQ(Controller(), skin.controller);
        EXPECT_EQ(StateName(), "Walking");
        EXPECT_EQ(Clip(), "Walk");
        EXPECT_FLOAT_EQ(Animator()->currentNormalizedTime(), before) << "the walk goes on where it was";
        // The sprite is compared after two frames in the new controller, unlike the controller
        // itself, which has to change at once.
        engine.RunFrames(2);
        EXPECT_EQ(Sprite(), skin.sprite);
        EXPECT_EQ(Clip(), "Walk");
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(PlayerAppearanceTest, TheSkinCommandDressesThePlayerButANewHubStartsInTheBuiltLook) {
    LoadHub();
    StartPlaying();
    // The command is sent without arguments, so the save entry and the selected ID must be in
    // place before it.
    Arch()->GetSystem<SaveSystem>()->SetInt("skin_pirate", 1);
    Model<SkinPanelModel>()->currentSelectedSkinID = "skin_pirate";
    Arch()->SendCommand<BuySkinCommand>();
    EXPECT_EQ(Controller(), "PlayerPirate");

    LoadHub();
    StartPlaying();
    EXPECT_EQ(Model<SkinPanelModel>()->currentEquipedSkinID.Value(), "skin_pirate");
    EXPECT_EQ(Controller(), PlayerRig::kPlayerController) << "only an equip changes the look";
    // The model already holds this ID, so the value does not change here and the event has to
    // bring the new look.
    Equip("skin_pirate");
    EXPECT_EQ(Controller(), "PlayerPirate") << "the old player's listener is gone, the new one's works";
}

TEST_F(PlayerAppearanceTest, ASkinThatCannotBeFoundOrLoadedKeepsTheLookAndIsLogged) {
    LoadHub();
    StartPlaying();
    // Leaving the starting look first lets the loop tell a kept look from one reset to the start.
    Equip("skin_sailor");
    SkinPanelModel* skins = Model<SkinPanelModel>();
    // This entry exists but names a controller that cannot be loaded, so the loop covers a failed
    // load as well as a failed lookup.
    skins->skinDataDic["skin_broken"] = SkinUnitModel{"skin_broken", "破", "", "", 0, "NoSuchController", true};
    for (const char* id : {"", "skin_unknown", "skin_broken"}) {
        SCOPED_TRACE(id);
        log.Clear();
        Equip(id);
        EXPECT_EQ(Controller(), "PlayerSailor");
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the player keeps its look"));
    }
    // The player still animates in the look it kept.
    Hold("a", true);
    engine.RunFrames(3);
    EXPECT_EQ(Clip(), "Walk");
    EXPECT_EQ(Sprite(), "skin_sailor");
}

// A player of its own, not under a boat: nothing moves it, so the test sets its direction.
class PlayerAnimationStateMasterTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Waking is held back until the objects, clip lengths and state stack are complete, so the
        // master does not start half set up.
        engine.SuspendWakes();
        eng::GameObject* root = eng::GameObject::Create("Player");
        movement = root->AddComponent<PlayerMovement>();
        eng::GameObject* body = eng::GameObject::Create("Body", root->transform());
        handler = body->AddComponent<animtest::RecordingHandler>();
        // Lengths in seconds: "Cheer" outlasts the frames run here, while "Feed" is over within
        // the 40 frames (about 0.67 s) the tests wait.
        handler->lengths = {{"Cheer", 10.0f}, {"Feed", 0.5f}, {"Idle", 1.0f}};
        master = body->AddComponent<PlayerAnimationStateMaster>();
        // "Cheer" stands before "Feeding" and runs while the player walks.
        auto cheer = animtest::State("Cheer", {"IsWalking"}, {animtest::Block("Cheer")});
        // The order is the rank: "Cheer" beats "Feeding", and "Idle" comes last as the state to
        // fall back to.
        master->DefaultStateStack = {cheer, animtest::State("Feeding", {""}, {animtest::Block("Feed")}),
                                     animtest::State("Idle", {""}, {animtest::Block("Idle")})};
        engine.ResumeWakes();
        // One frame lets the master settle in "Idle", where the feeding test expects to begin.
        engine.Step();
    }
    std::string StateName() const { return master->GetCurrentState() ? master->GetCurrentState()->name : "<none>"; }

    eng::Ref<PlayerMovement> movement;
    eng::Ref<animtest::RecordingHandler> handler;
    eng::Ref<PlayerAnimationStateMaster> master;
};

TEST_F(PlayerAnimationStateMasterTest, IsWalkingFollowsTheWalkDirection) {
    ASSERT_EQ(master->playerMovement.Get(), movement.Get()) << "found above the master's own object";
    // 1 is left, -1 is right and 0 is standing. No frame runs in between, so the condition has to
    // read the current direction.
    for (int direction : {1, -1, 0}) {
        movement->WalkDirection = direction;
        EXPECT_EQ(master->IsConditionMet("IsWalking"), direction != 0) << direction;
    }
}

TEST_F(PlayerAnimationStateMasterTest, AFeedingTriggersOnceWhileEnabledAndNeverOverAHigherState) {
    ASSERT_EQ(StateName(), "Idle");
    movement->FeedingCustomer.Trigger();
    // Checked before any frame runs: the trigger itself switches the state.
    EXPECT_EQ(StateName(), "Feeding");
    engine.Step();
    // The handler's count of length queries stands in for the number of times the state was
    // started.
    EXPECT_EQ(handler->lengthQueries["Feed"], 1) << "one feeding starts the state once";

    // Disabled, it hears nothing; enabled again, it listens once more (and only once).
    engine.RunFrames(40);
    ASSERT_EQ(StateName(), "Idle");
    master->SetEnabled(false);
    movement->FeedingCustomer.Trigger();
    EXPECT_EQ(StateName(), "Idle");
    // Switching on, off and on again would leave two listeners if disabling did not remove the
    // first, and one feeding could then raise the count below past 2.
    master->SetEnabled(true);
    master->SetEnabled(false);
    master->SetEnabled(true);
    movement->FeedingCustomer.Trigger();
    EXPECT_EQ(StateName(), "Feeding");
    engine.Step();
    EXPECT_EQ(handler->lengthQueries["Feed"], 2);

    // A state before "Feeding" in the stack is not interrupted.
    engine.RunFrames(40);
    // Walking meets the condition of "Cheer", whose 10 s keep it running through the feeding that
    // follows.
    movement->WalkDirection = 1;
    engine.Step();
    ASSERT_EQ(StateName(), "Cheer");
    movement->FeedingCustomer.Trigger();
    engine.Step();
    EXPECT_EQ(StateName(), "Cheer");
    // Still 2, so "Feeding" did not start even briefly during the step.
    EXPECT_EQ(handler->lengthQueries["Feed"], 2);
}

}  // namespace
