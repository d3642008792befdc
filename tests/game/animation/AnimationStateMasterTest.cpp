// The animation state master: choosing states by priority and condition, running their blocks,
// triggers, conditions and overrides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "game/animation/AnimationStateOverrideHandler.h"
#include "game/animation/CircleTestAnimationStateMaster.h"
#include "tests/game/animation/AnimationTestSupport.h"
#include "support/GameTest.h"

using animtest::Block;
using animtest::RecordingHandler;
using animtest::State;
using animtest::SwitchMaster;
using Names = std::vector<std::string>;

namespace {

// Drives an animation state master frame by frame and checks which state it chooses and what its
// blocks ask of the handler. A test builds a stack of states ordered from highest priority to
// lowest, flips named switches that serve as conditions, steps the engine, and reads the current
// state. The last entry of the stack is the default, which runs when no condition is met. The
// recording handler is the second witness: its length queries count block starts, its plays count
// the frames in which a block ran, and its stops show blocks being cut off or replaced.
class AnimationStateMasterTest : public GameTest {
protected:
    // A master with its default handler on one object; the stack is filled before it wakes.
    // Lengths: "a" and "b" 0.29 s (18 frames), "idle" 0.09 s (6 frames), "feed" 0.19 s.
    SwitchMaster* MakeMaster(std::vector<std::shared_ptr<AnimationState>> stack) {
        // Adding a component could otherwise wake it at once, with neither the handler's lengths
        // nor the state stack in place. States put on the stack after waking are missing from the
        // master's map, as the last part of the override order test shows.
        engine.SuspendWakes();
        go = eng::GameObject::Create("Customer");
        handler = go->AddComponent<RecordingHandler>();
        handler->lengths = {{"a", 0.29f}, {"b", 0.29f}, {"idle", 0.09f}, {"feed", 0.19f}};
        master = go->AddComponent<SwitchMaster>();
        master->DefaultStateStack = std::move(stack);
        engine.ResumeWakes();
        return master;
    }
    // [A, B, Idle] on the conditions "A" and "B"; Idle has none.
    SwitchMaster* MakeABIdle() {
        return MakeMaster({State("A", {"A"}, {Block("a")}), State("B", {"B"}, {Block("b")}),
                           State("Idle", {""}, {Block("idle")})});
    }
    // Reads master, so this and Run() work only after MakeMaster(). The keyboard test leaves
    // master null and looks at its own master instead. "(none)" stands for a master that has no
    // state, as before its first frame.
    std::string Current() const { return master->CurrentState ? master->CurrentState->name : "(none)"; }
    // The current state after each of n frames, runs of the same name folded into one.
    Names Run(int n) {
        Names seen;
        for (int i = 0; i < n; ++i) {
            engine.Step();
            // The first name is the state after the first step, not the one before it. Folding
            // shows the order of the states but hides how long each lasted, so frame counts are
            // checked through the handler.
            if (seen.empty() || seen.back() != Current()) seen.push_back(Current());
        }
        return seen;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }

    eng::Engine engine;
    eng::GameObject* go = nullptr;
    RecordingHandler* handler = nullptr;
    SwitchMaster* master = nullptr;
};

TEST_F(AnimationStateMasterTest, WithNothingMetTheDefaultRunsAndRestartsWhenComplete) {
    MakeABIdle();
    EXPECT_EQ(Run(24), Names{"Idle"});
    // 6 frames a pass (the last one plays nothing), started anew the frame after: 4 starts.
    EXPECT_EQ(handler->lengthQueries["idle"], 4);
    // 0.09 s is 5.4 frames, so a pass takes 6 and plays in 5 of them. Four passes fill the 24
    // frames exactly.
    EXPECT_EQ(handler->PlayCount("idle"), 4 * 5);
    EXPECT_EQ(handler->PlayCount("a") + handler->PlayCount("b"), 0);

    eng::Time::SetTimeScale(0.5f);  // blocks count game time: at half speed a pass takes twice the frames
    Frames(20);
    // At half speed a frame counts 1/120 s, so 0.09 s takes 11 frames. The 20 frames hold a start
    // in the first and another in the twelfth.
    EXPECT_EQ(handler->lengthQueries["idle"], 4 + 2);
}

TEST_F(AnimationStateMasterTest, AHigherStateTakesOverAtOnceAndStopsTheRunningBlock) {
    MakeABIdle();
    master->switches["B"] = true;
    Frames(3);
    ASSERT_EQ(Current(), "B");
    // Keeps hold of the block, because the switch to A replaces the current state and the block
    // could not be reached through the master afterwards.
    auto bBlock = master->CurrentState->CurrentBlock;
    ASSERT_NE(bBlock, nullptr);
    const int stopsBefore = handler->stops;

    master->switches["A"] = true;
    engine.Step();
    EXPECT_EQ(Current(), "A");
    // A block that is cut off has its remaining time cleared. The stop, the switch and the first
    // play of "a" all fall in this one frame.
    EXPECT_EQ(bBlock->timeTillComplete, 0.0f);
    EXPECT_EQ(handler->stops, stopsBefore + 1);
    EXPECT_EQ(handler->plays.back().name, "a");
}

TEST_F(AnimationStateMasterTest, ALowerStateWaitsUntilTheRunningOneCompletes) {
    MakeABIdle();
    master->switches["A"] = true;
    Frames(2);
    master->switches["A"] = false;  // A goes on although its condition failed...
    master->switches["B"] = true;   // ...and B must wait for it
    // A has 16 of its 18 frames left, Idle takes one and B 18, which makes 35 of the 40. B is
    // complete after that but its condition still holds, so Idle does not come back in the list.
    const Names seen = Run(40);
    EXPECT_EQ(seen, (Names{"A", "Idle", "B"})) << "one frame of Idle between A's end and B";
}

TEST_F(AnimationStateMasterTest, AStateCompleteWhileItsConditionHoldsStaysIdleUntilChosenAnew) {
    MakeABIdle();
    master->switches["A"] = true;
    // The block ends after 18 frames, yet A stays the current state for all 60 because its
    // condition is still met. Completion alone does not hand over to the default.
    EXPECT_EQ(Run(60), Names{"A"});
    EXPECT_TRUE(master->CurrentState->IsComplete);
    EXPECT_EQ(handler->PlayCount("a"), 17) << "played while its block ran, then nothing";
    EXPECT_EQ(handler->lengthQueries["a"], 1);

    master->switches["A"] = false;
    // One frame with the condition off is enough to let go of the completed state, and only then
    // can A be chosen and started again.
    engine.Step();
    EXPECT_EQ(Current(), "Idle");
    master->switches["A"] = true;
    engine.Step();
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(handler->lengthQueries["a"], 2) << "started again";
}

TEST_F(AnimationStateMasterTest, TriggersRespectPriorityUnlessForced) {
    MakeMaster({State("A", {"A"}, {Block("a")}), State("Feeding", {""}, {Block("feed")}),
                State("Idle", {""}, {Block("idle")})});
    master->switches["A"] = true;
    Frames(2);
    master->TriggerAnimationState("Feeding");
    // The trigger acts inside the call, so the current state is checked without stepping a frame.
    EXPECT_EQ(Current(), "A") << "a state before Feeding is running";
    master->TriggerAnimationState("Feeding", true);
    EXPECT_EQ(Current(), "Feeding");

    // A stands above Feeding, so with its condition still met it could take over again on the next
    // frame and cut the forced state short.
    master->switches["A"] = false;
    // Feeding has no condition of its own: it runs to its end (0.19 s), then the default.
    EXPECT_EQ(Run(30), (Names{"Feeding", "Idle"}));
    master->TriggerAnimationState("Feeding");
    EXPECT_EQ(Current(), "Feeding") << "from a lower state the trigger switches at once";

    // Three frames keep Feeding in the middle of its 12, so the next trigger meets a running state
    // and not a completed one.
    Frames(3);
    const int starts = handler->lengthQueries["feed"];
    master->TriggerAnimationState("Feeding");
    // The restarted block asks for its length when it next runs, so the new start is counted only
    // after a step.
    engine.Step();
    EXPECT_EQ(handler->lengthQueries["feed"], starts + 1) << "triggering the running state restarts it";

    eng::LogCapture log;
    // Force skips the priority check but not the lookup: an unknown name is logged and the running
    // state stays.
    master->TriggerAnimationState("Dance", true);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             "Could not trigger animation 'Dance'! Animation could be missing from Animation State "
                             "Master of Customer."));
    EXPECT_EQ(Current(), "Feeding");
    master->DefaultStateStack.push_back(State("Twice", {""}, {Block("a")}));
    master->DefaultStateStack.push_back(State("Twice", {""}, {Block("b")}));
    master->TriggerAnimationState("Twice", true);  // a name the stack holds twice names no one state
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Could not trigger animation 'Twice'!"));
    EXPECT_EQ(Current(), "Feeding");
}

TEST_F(AnimationStateMasterTest, ATriggerBeforeTheFirstFrameSwitchesToTheTarget) {
    MakeMaster({State("A", {"A"}, {Block("a")}), State("Feeding", {""}, {Block("feed")}),
                State("Idle", {""}, {Block("idle")})});
    // The master has no state until its first frame, so the trigger must cope without a running
    // state to compare priorities with.
    ASSERT_EQ(master->CurrentState, nullptr);
    master->TriggerAnimationState("Feeding");
    EXPECT_EQ(Current(), "Feeding");
    EXPECT_EQ(Run(5), Names{"Feeding"});
    // "feed" being the very first play shows that the default did not get a frame before the
    // triggered state.
    EXPECT_EQ(handler->plays.front().name, "feed");
}

TEST_F(AnimationStateMasterTest, BlocksThatCannotRunAreSkippedOneFrameEach) {
    // No clip (an error), a clip the handler lacks (length -1: no error), then a real one.
    MakeMaster({State("Eat", {"A"}, {Block(""), Block("missing"), Block("b")}), State("Idle", {""}, {Block("idle")})});
    master->switches["A"] = true;
    eng::LogCapture log;
    engine.Step();
    // A block that cannot run uses up its frame and moves the index on, and the next block is not
    // tried until the frame after.
    EXPECT_EQ(master->CurrentState->currentExecutionIndex, 1);
    EXPECT_EQ(log.Count("An Animation or Animation Handler is Missing from an Execution Block in 'Eat' Animation "
                        "State!"),
              1);
    engine.Step();
    EXPECT_EQ(master->CurrentState->currentExecutionIndex, 2);
    // A length of -1 ends the block before it plays, so the handler is never asked for the unknown
    // clip.
    EXPECT_EQ(handler->PlayCount("missing"), 0);
    // The first block that can run starts and plays in the same frame, the third one here.
    engine.Step();
    EXPECT_EQ(master->CurrentState->CurrentBlock->name(), "b");
    EXPECT_EQ(handler->PlayCount("b"), 1);
    // Still one report after all three blocks: the unknown clip was passed over without an error
    // of its own.
    EXPECT_EQ(log.Count("Missing from an Execution Block"), 1);
}

TEST_F(AnimationStateMasterTest, BlocksRunInTurnAndARestartBeginsAtTheFirst) {
    // Two blocks of one clip in a row run as one; a clip of no length ends in the frame it starts.
    MakeMaster({State("Eat", {"A"}, {Block("a"), Block("a"), Block("zero"), Block("b")}),
                State("Idle", {""}, {Block("idle")})});
    handler->lengths["zero"] = 0.0f;
    master->switches["A"] = true;
    Frames(19);  // the first "a" has run its 18 frames; the second one ends with it
    EXPECT_EQ(master->CurrentState->currentExecutionIndex, 2);
    // The second "a" neither asks for the length again nor stops the first. It takes over the time
    // already spent and so ends in the one frame it gets.
    EXPECT_EQ(handler->lengthQueries["a"], 1);
    EXPECT_EQ(handler->stops, 0);
    // Frame 20 does three things: it stops "a" because another clip follows, starts "zero", and
    // ends it at once without a play, which moves the index to 3.
    engine.Step();
    EXPECT_EQ(handler->stops, 1) << "the block before is stopped when another starts";
    EXPECT_EQ(master->CurrentState->currentExecutionIndex, 3);
    EXPECT_EQ(handler->PlayCount("zero"), 0);
    engine.Step();
    EXPECT_EQ(master->CurrentState->CurrentBlock->name(), "b");

    master->switches["A"] = false;
    // "b" has played one of its 18 frames and goes on without the condition for 17 more. Idle then
    // has the remaining 13.
    EXPECT_EQ(Run(30), (Names{"Eat", "Idle"}));
    master->switches["A"] = true;
    engine.Step();
    EXPECT_EQ(master->CurrentState->CurrentBlock->name(), "a");
    // The second length query shows that the block was started afresh. The time spent in the
    // earlier run of "Eat" must not carry over to it.
    EXPECT_EQ(handler->lengthQueries["a"], 2);
}

TEST_F(AnimationStateMasterTest, ABlockWithoutAHandlerIsReported) {
    MakeMaster({State("Idle", {""}, {Block("idle")})});
    // The block names a clip but no handler of its own, so it depends on the master's default.
    // With that gone the block is reported and nothing is played.
    master->defaultAnimationHandler.Reset();  // nothing to fall back on
    eng::LogCapture log;
    Frames(3);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing from an Execution Block in 'Idle' Animation State!"));
    EXPECT_TRUE(handler->plays.empty());
}

TEST_F(AnimationStateMasterTest, PlayTillInterruptRunsUntilItsInterruptHolds) {
    auto hold = Block("feed");
    // Such a block ignores the clip's length and ends only when its interrupt condition is met.
    hold->playTillInterrupt = true;
    hold->interruptCondition = {"Interrupt"};
    MakeMaster({State("Hold", {"A"}, {hold, Block("a")}), State("Idle", {""}, {Block("idle")})});
    master->switches["A"] = true;
    Frames(600);  // ten seconds, far past the clip's 0.19 s
    EXPECT_EQ(master->CurrentState->CurrentBlock, hold);
    // A play is requested in each of the 600 frames, so it is the handler's job not to restart a
    // clip that is already running.
    EXPECT_EQ(handler->PlayCount("feed"), 600);

    master->switches["Interrupt"] = true;
    engine.Step();
    // The remaining time is set to the largest float. Taking a frame's time from a number that
    // large would not change it, so the exact comparison holds.
    EXPECT_EQ(hold->timeTillComplete, std::numeric_limits<float>::max()) << "ended by its condition, not its time";
    EXPECT_EQ(master->CurrentState->currentExecutionIndex, 1);
    // The interrupt frame only ends the block. The next block begins a frame later, as after a
    // normal end.
    engine.Step();
    EXPECT_EQ(master->CurrentState->CurrentBlock->name(), "a");
}

TEST_F(AnimationStateMasterTest, ConditionPairs) {
    MakeABIdle();
    // A is on and B is left off, so the cases cover both values against both expectations.
    master->switches["A"] = true;
    const struct {
        ConditionNameValuePair pair;
        bool met;
        bool logged;
    } cases[] = {
        {{"", true}, false, false},       {{"   ", false}, false, false}, {{"A", true}, true, false},
        {{" A\t", true}, true, false},    {{"A", false}, false, false},   {{"B", false}, true, false},
        {{"Missing", true}, false, true}, {{"Missing", false}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.pair.name + "' expecting " + (c.pair.value ? "true" : "false"));
        eng::LogCapture log;
        EXPECT_EQ(master->IsConditionMet(c.pair), c.met);
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "Condition 'Missing' not found in condition list of Customer!"),
                  c.logged);
    }
    // The table is filled by the master itself, and this counter tells how often. Only the
    // difference matters, since the cases above have filled it several times already.
    const int before = master->populated;
    master->IsConditionMet(std::string("Missing"));
    EXPECT_EQ(master->populated, before + 1) << "an unknown name fills the table again before giving up";
}

TEST_F(AnimationStateMasterTest, AnEmptyPlayConditionIsNeverMet) {
    MakeMaster({State("Wave", {""}, {Block("a")}), State("Blink", {"  "}, {Block("b")}),
                State("Idle", {""}, {Block("idle")})});
    // Wave and Blink stand above Idle, so a blank condition that counted as met would let one of
    // them win here.
    EXPECT_EQ(Run(60), Names{"Idle"});
    master->TriggerAnimationState("Wave");
    // Wave runs its 18 frames and hands over to Idle. With a blank condition there is nothing to
    // hold it once it is complete.
    EXPECT_EQ(Run(60), (Names{"Wave", "Idle"})) << "by trigger it runs once, to its end";
}

TEST_F(AnimationStateMasterTest, OverridesReplaceStatesTheNextTimeTheyAreEntered) {
    MakeABIdle();
    auto* overrides = go->AddComponent<AnimationStateOverrideHandler>();
    overrides->Key = "Tired";
    overrides->StatesToOverride = {State("Idle", {""}, {Block("b")})};
    // Idle is now 2 frames into its pass of 6, so the override arrives while the state is running.
    Frames(2);
    auto runningIdle = master->CurrentState;

    master->AssignOverrideHandler(overrides);
    // Assigning replaces the entries in the map of active states and leaves the current state
    // alone, so an animation is not cut off in the middle.
    EXPECT_EQ(master->CurrentState, runningIdle) << "the running state object goes on";
    // "A" is not overridden but is copied as well, which keeps changes to the active states away
    // from the default stack.
    EXPECT_NE(master->ActiveStates["A"], master->DefaultStateStack[0]) << "every state is now a copy";
    Frames(4);  // Idle completes and restarts as the override
    EXPECT_EQ(master->CurrentState->blockExecutionOrder[0], overrides->StatesToOverride[0]->blockExecutionOrder[0])
        << "the copy runs the override's own blocks";
    // The override's block starts in the frame after Idle completed, so the new clip shows only
    // after further steps.
    Frames(2);
    EXPECT_EQ(handler->plays.back().name, "b");

    master->RemoveOverrideHandler("Tired");
    // "b" has 16 of its 18 frames left. Within 20 frames it ends and the default's own block is
    // playing again.
    Frames(20);
    EXPECT_EQ(handler->plays.back().name, "idle");

    eng::LogCapture log;
    // The key is already gone, so this second removal finds nothing and warns.
    master->RemoveOverrideHandler("Tired");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "Could not remove Override Handler Tired as it does not exist in the assigned override "
                             "handler list of the Customer Animation State Handler!"));
    overrides->StatesToOverride.push_back(State("Dance", {""}, {Block("a")}));
    // The second argument is the key to assign under, in place of the handler's own Key.
    master->AssignOverrideHandler(overrides, "Party");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Could not override Dance Animation State for 'Customer' as the state does not exist in "
                             "the Master Animation State Stack!"));
    // An override can replace a state of the stack but cannot add one, so the unknown name stays
    // out of the map.
    EXPECT_EQ(master->ActiveStates.count("Dance"), 0u);
}

TEST_F(AnimationStateMasterTest, LaterOverrideHandlersWinAndAFailedLookupDropsThemAll) {
    MakeABIdle();
    auto* first = go->AddComponent<AnimationStateOverrideHandler>();
    first->Key = "first";
    first->StatesToOverride = {State("Idle", {""}, {Block("a")})};
    auto* second = go->AddComponent<AnimationStateOverrideHandler>();
    second->Key = "second";
    second->StatesToOverride = {State("Idle", {""}, {Block("b")})};
    master->AssignOverrideHandler(first);
    master->AssignOverrideHandler(second);
    // The handlers are applied in the order their keys were first assigned, and the last one wins.
    // If assigning again moved "first" to the end, Idle would run "a" here instead of "b".
    master->AssignOverrideHandler(first);  // a key assigned again keeps its place
    EXPECT_EQ(master->ActiveStates["Idle"]->blockExecutionOrder, second->StatesToOverride[0]->blockExecutionOrder);
    // The entry under "second" now holds the first handler, so both places give Idle the block
    // "a". The map is rebuilt in the call, without waiting for a frame.
    master->AssignOverrideHandler(first, "second");  // the key's handler is replaced
    EXPECT_EQ(master->ActiveStates["Idle"]->blockExecutionOrder, first->StatesToOverride[0]->blockExecutionOrder);

    eng::LogCapture log;
    master->DefaultStateStack.push_back(State("Nap", {""}, {Block("idle")}));  // after waking: not in the map
    // The name is found in the stack but not in the map of active states. That failure drops the
    // current state and the overrides and rebuilds the map from the stack.
    master->TriggerAnimationState("Nap");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Could not find Nap animation state in active states."));
    EXPECT_EQ(master->CurrentState, nullptr);
    // Idle is entry 2 of [A, B, Idle, Nap]. Being the very same object shows that no override copy
    // is left.
    EXPECT_EQ(master->ActiveStates["Idle"], master->DefaultStateStack[2]) << "the map is the stack's again";
    // Nap was appended, which makes it the last entry and therefore the new default. That is why
    // it runs rather than Idle although both have blank conditions.
    EXPECT_EQ(Run(3), Names{"Nap"}) << "with no state the next frame chooses again";
}

TEST_F(AnimationStateMasterTest, ACopiedCharacterRunsStatesOfItsOwn) {
    MakeABIdle();
    master->switches["A"] = true;
    eng::GameObject* copy = eng::Instantiate(go);
    auto* copyMaster = copy->GetComponent<SwitchMaster>();
    auto* copyHandler = copy->GetComponent<RecordingHandler>();
    // The copy has its own switches, so turning A off here leaves the original's condition met.
    copyMaster->switches["A"] = false;
    Frames(3);
    EXPECT_EQ(Current(), "A");
    ASSERT_NE(copyMaster->CurrentState, nullptr);
    EXPECT_EQ(copyMaster->CurrentState->name, "Idle");
    // Blocks carry running data such as the time left. If the two characters shared them, each
    // would wind down the other's animation.
    EXPECT_NE(copyMaster->DefaultStateStack[0]->blockExecutionOrder[0], master->DefaultStateStack[0]->blockExecutionOrder[0]);
    // The reference to the handler must follow the copy. Otherwise the copy's plays would land on
    // the original, which the last two counts would show.
    EXPECT_EQ(copyMaster->defaultAnimationHandler.Get(), copyHandler);
    EXPECT_EQ(copyHandler->PlayCount("idle"), 3);
    EXPECT_EQ(handler->PlayCount("idle"), 0);
}

TEST_F(AnimationStateMasterTest, TheCircleTestMasterDrivesStatesFromTheKeyboard) {
    // Does by hand what MakeMaster() does, because this test needs another master class. The
    // override handler's child object is also made before the wakes resume, so it is there when
    // the master looks for it in its first frame.
    engine.SuspendWakes();
    go = eng::GameObject::Create("Circle");
    handler = go->AddComponent<RecordingHandler>();
    handler->lengths = {{"rise", 0.5f}, {"fall", 0.5f}, {"idle", 0.09f}, {"bounce", 0.09f}};
    auto* circle = go->AddComponent<CircleTestAnimationStateMaster>();
    circle->DefaultStateStack = {State("Rise", {"UpButtonPressed"}, {Block("rise")}),
                                 State("Fall", {""}, {Block("fall")}), State("Idle", {""}, {Block("idle")})};
    auto* bouncy = eng::GameObject::Create("Bouncy", go->transform())->AddComponent<AnimationStateOverrideHandler>();
    bouncy->Key = "Bouncy";
    bouncy->StatesToOverride = {State("Idle", {""}, {Block("bounce")})};
    engine.ResumeWakes();
    eng::Keyboard* keyboard = eng::Keyboard::current();
    ASSERT_NE(keyboard, nullptr);

    Frames(10);
    EXPECT_EQ(handler->plays.back().name, "bounce") << "override handlers below it are assigned at its first frame";

    keyboard->SetKey("upArrow", true);
    engine.Step();
    EXPECT_EQ(circle->CurrentState->name, "Rise");
    keyboard->SetKey("upArrow", false);
    engine.Step();
    // The condition is read through the master and not through a state, since no state in this
    // stack depends on the release.
    EXPECT_TRUE(circle->IsConditionMet(std::string("UpButtonReleased")));
    engine.Step();
    EXPECT_FALSE(circle->IsConditionMet(std::string("UpButtonReleased"))) << "only in the frame of the release";

    keyboard->SetKey("k", true);
    engine.Step();
    // Rise lasts 30 frames and only four have run, so it is still going when the key goes down.
    EXPECT_EQ(circle->CurrentState->name, "Rise") << "Fall stands below Rise: not forced, no switch";
    // Long enough for Rise to end. With the up arrow released it has no condition to hold it, and
    // nothing above Fall stands in the way any more.
    Frames(40);
    keyboard->SetKey("k", false);
    engine.Step();
    EXPECT_EQ(circle->CurrentState->name, "Fall");

    keyboard->SetKey("r", true);
    engine.Step();
    keyboard->SetKey("r", false);
    engine.Step();
    // The "r" key clears the assigned override handlers. Idle goes back to its own block the next
    // time it is entered.
    EXPECT_TRUE(circle->assignedOverrideHandlers.empty());
    Frames(40);
    // Fall needs 30 frames and ends within these 40. Idle then plays "idle" where it played
    // "bounce" before.
    EXPECT_EQ(handler->plays.back().name, "idle");
}

}  // namespace
