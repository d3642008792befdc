/*
 * Plays sequences on a real Engine, one Step at a time, and checks item order, timing, looping and
 * ownership. With 60 steps to the second, a 0.5 s item takes 30 frames, so expected values and
 * logged frame numbers follow from the durations. A sequence is built in a chain before its first
 * frame, then advances with the engine. Callbacks write to a log or a counter that the test reads
 * between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    // Out along x, a callback, back, a pause, a callback; every step is logged with the
    // frame it happened in.
    Sequence MakeOutAndBack(Transform* t) {
        // The frame number is read when the callback runs, not when it is built. The inner lambda
        // copies the text pointer and outlives this helper, which works because string literals
        // last for the whole program.
        auto at = [this](const char* what) {
            return [this, what] { log.push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); };
        };
        return Tweens::NewSequence()
            .Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete(at("out")))
            .AppendCallback(at("turn"))
            .Append(Tweens::MoveX(t, -2, 0.5f).SetEase(Ease::Linear).OnComplete(at("back")))
            .AppendInterval(0.25f)
            .AppendCallback(at("pause over"));
    }
    Engine engine;
    std::vector<std::string> log;
};

// The items end at 0.5, 1.0 and 1.25 s, that is on frames 30, 60 and 75. Items that end at the
// same moment keep the order they were added in, and the sequence's own OnComplete comes last.
TEST_F(SequenceTest, PlaysItsItemsInOrderAtTheirTimes) {
    Transform* t = GameObject::Create("t")->transform();
    Sequence s = MakeOutAndBack(t);
    s.OnComplete([&] { log.push_back("done@" + std::to_string(Time::frameCount())); });
    EXPECT_FLOAT_EQ(s.duration(), 1.25f);
    Frames(15);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
    // Frame 45 is 0.25 s into the second move, halfway from 1 to -2, so x is -0.5. A start value
    // read at build time would have been 0 and given -1.
    Frames(30);
    // The second move began where the first ended.
    EXPECT_NEAR(t->position().x, 1.0f + (-2.0f - 1.0f) * 0.5f, 1e-3f);
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"out@30", "turn@30", "back@60", "pause over@75", "done@75"}));
    EXPECT_EQ(t->position().x, -2.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillRunsEveryItemInOrder) {
    Transform* t = GameObject::Create("t")->transform();
    int done = 0;
    MakeOutAndBack(t).OnComplete([&] { ++done; });
    // One 5 s step passes the whole 1.25 s, so every entry carries frame 1. The move back still
    // has to start after the move out has ended.
    engine.Step(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"out@1", "turn@1", "back@1", "pause over@1"}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->position().x, -2.0f);
}

TEST_F(SequenceTest, JoinAndInsertOverlapTweens) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    // Join starts together with the tween appended before it, and Insert takes an absolute time.
    // The inserted tween runs from 0.5 to 1.5 s and so stretches the duration beyond the first
    // two, which end at 1 s.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(a, 1, 1).SetEase(Ease::Linear))
                     .Join(Tweens::MoveY(b, 1, 1).SetEase(Ease::Linear))
                     .Insert(0.5f, Tweens::ScaleX(b, 3, 1).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.duration(), 1.5f);
    Frames(15);
    EXPECT_NEAR(a->position().x, 0.25f, 1e-4f);
    EXPECT_NEAR(b->position().y, 0.25f, 1e-4f);
    EXPECT_EQ(b->localScale().x, 1.0f) << "inserted at 0.5 s: not begun";
    // Frame 60 is 1 s: the moves are over and the scale is halfway from 1 to 3.
    Frames(45);
    EXPECT_EQ(a->position().x, 1.0f);
    EXPECT_NEAR(b->localScale().x, 2.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(b->localScale().x, 3.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksFromTheStart) {
    Transform* t = GameObject::Create("t")->transform();
    int turns = 0;
    int done = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++turns; });
    s.SetLoops(3).OnComplete([&] { ++done; });
    // Each loop lasts 30 frames, with its callback at the end. By frame 45 only the first has
    // fired, and x has gone back to 0 and climbed to 0.5 again. OnComplete waits for the last
    // loop, at frame 90.
    Frames(45);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f) << "second loop, halfway";
    EXPECT_EQ(turns, 1);
    Frames(45);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ItOwnsItsTweensAndDiesQuietlyWithTheirTargets) {
    GameObject* go = GameObject::Create("fish");
    Transform* other = GameObject::Create("other")->transform();
    TweenHandle inner = Tweens::Scale(go->transform(), 2.0f, 1);
    int calls = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(other, 1, 0.5f))
                     .Append(inner)
                     .AppendCallback([&] { ++calls; });
    s.OnComplete([&] { ++calls; });
    EXPECT_TRUE(inner.IsActive());
    LogCapture capture;
    // Killing an inner tween through its own handle only logs a warning, and killing by target
    // does not count it. Both leave the sequence whole.
    inner.Kill();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "killed with its sequence"));
    EXPECT_EQ(Tweens::Kill(go->transform()), 0) << "a tween inside a sequence belongs to it";
    // Frame 40 lies inside the inner tween, which runs from 0.5 to 1.5 s. The 101 frames stepped
    // in all go past the sequence's end at frame 90, so a surviving callback would have shown up
    // in calls.
    Frames(40);
    Destroy(go);
    Frames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());
    Frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, ASequenceWithATargetIsKilledByIt) {
    Transform* t = GameObject::Create("t")->transform();
    Sequence s = Tweens::NewSequence(t).Append(Tweens::MoveX(t, 1, 1)).Append(Tweens::MoveY(t, 1, 1));
    Frames(10);
    // The count is 1 because the sequence is killed as a unit, not its two tweens. Completing it
    // also applies the second move, which had not begun after 10 frames.
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, WhatCannotBeAddedIsWarnedAndSkipped) {
    Transform* t = GameObject::Create("t")->transform();
    LogCapture capture;
    TweenHandle begun = Tweens::MoveX(t, 1, 1);
    Frames(1);
    Sequence s = Tweens::NewSequence();
    // Three refusals, one warning each: a tween that is already playing, the sequence itself and
    // an empty handle. The chain carries on after each.
    s.Append(begun).Append(s).Append(TweenHandle{});
    EXPECT_EQ(capture.Count("Tween not added to the sequence"), 3);
    TweenHandle fresh = Tweens::MoveY(t, 1, 1);
    Sequence other = Tweens::NewSequence().Append(fresh);
    s.Append(fresh);
    EXPECT_TRUE(capture.Contains("in a sequence already"));
    Frames(1);
    // After a frame the sequence has begun, so the interval is refused and the duration stays at 1
    // rather than 2.
    other.AppendInterval(1);
    EXPECT_TRUE(capture.Contains("cannot change once it has begun"));
    EXPECT_FLOAT_EQ(other.duration(), 1.0f);
}

}  // namespace
