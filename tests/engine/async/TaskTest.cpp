// Tasks and waits on the player loop (60 frames a second, physics every 0.02 s).
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncTestSupport.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/DestroyToken.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace eng;
using namespace std::chrono_literals;
using asynctest::Alive;
using asynctest::At;
using asynctest::Probe;

namespace {

using Log = std::vector<std::string>;

class TaskTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    Probe* MakeProbe(const char* name = "probe") { return GameObject::Create(name)->AddComponent<Probe>(); }
    size_t PendingWaits() { return engine.Service<RoutineScheduler>().pendingWaits(); }
    // Declared before the engine: frames still pending when it goes write to these.
    int alive = 0;
    bool after = false;
    bool callerAfter = false;
    Engine engine;
};

Task NextFrameTwice(Log* log) {
    log->push_back(At("begin"));
    co_await NextFrame();
    log->push_back(At("resumed"));
    co_await NextFrame();
    log->push_back(At("resumed"));
}

TEST_F(TaskTest, NextFrameResumesOneFrameLaterAfterUpdate) {
    Log log;
    Probe* probe = MakeProbe();
    probe->onUpdate = [&] {
        log.push_back(At("update"));
        // Forget starts the task on the spot, so "begin" is logged within the Update of frame 2.
        // Each resumption then comes after that frame's Update, which puts "update" before
        // "resumed" in frames 3 and 4.
        if (Time::frameCount() == 2) NextFrameTwice(&log).Forget();
    };
    Frames(4);
    EXPECT_EQ(log, (Log{"update@1", "update@2", "begin@2", "update@3", "resumed@3", "update@4", "resumed@4"}));
}

Task FixedSteps(Log* log, int n) {
    for (int i = 0; i < n; ++i) {
        co_await WaitForFixedUpdate();
        log->push_back(At("resumed"));
    }
}

TEST_F(TaskTest, WaitForFixedUpdateResumesRightAfterThePhysicsStep) {
    Log log;
    Probe* probe = MakeProbe();
    probe->onFixedUpdate = [&] { log.push_back(At("fixed")); };
    probe->onUpdate = [&] { log.push_back(At("update")); };
    FixedSteps(&log, 3).Forget();
    // Frame time adds up until a step is due: two frames give about 0.033 s and one step, leaving
    // 0.013; frame 3 brings that to 0.030 and frame 4 to 0.027, one step each. Physics runs ahead
    // of Update, and the waiting task goes on between them.
    Frames(4);
    // 1/60 s frames: the first frame is too short for a 0.02 s step.
    EXPECT_EQ(log, (Log{"update@1", "fixed@2", "resumed@2", "update@2", "fixed@3", "resumed@3", "update@3",
                        "fixed@4", "resumed@4", "update@4"}));
}

Task Child(Log* log, bool waits) {
    log->push_back("child begins");
    // Without the wait the child ends in the call that starts it, so Parent goes on without losing
    // a frame.
    if (waits) co_await NextFrame();
    log->push_back(At("child ends"));
}

Task Parent(Log* log) {
    log->push_back("parent begins");
    co_await Child(log, true);
    log->push_back(At("parent after waiting child"));
    co_await Child(log, false);
    log->push_back(At("parent after quick child"));
}

TEST_F(TaskTest, ATaskAwaitsAnotherAndGoesOnInTheFrameItEnds) {
    Log log;
    Task task = Parent(&log);
    EXPECT_TRUE(log.empty()) << "a task is lazy";
    std::move(task).Forget();
    EXPECT_EQ(log, (Log{"parent begins", "child begins"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"parent begins", "child begins", "child ends@1", "parent after waiting child@1",
                        "child begins", "child ends@1", "parent after quick child@1"}));
}

Task WaitOnce(int kind, float seconds, long* resumedAt) {
    // Kinds 0 and 1 differ in the last argument of Delay, which selects real time; kinds 2 and 3
    // are the pair that takes plain seconds. The empty second argument stands where a cancellation
    // token could go.
    switch (kind) {
        case 0: co_await Delay(std::chrono::duration<double>(seconds)); break;
        case 1: co_await Delay(std::chrono::duration<double>(seconds), {}, true); break;
        case 2: co_await WaitForSeconds(seconds); break;
        case 3: co_await WaitForSecondsRealtime(seconds); break;
    }
    *resumedAt = Time::frameCount();
}

TEST_F(TaskTest, DelaysCountScaledFrameTimeOrRealTime) {
    struct Case {
        const char* name;
        int kind;
        float seconds;
        float timeScale;
        long expectedFrame;  // started in the Update of frame 1; -1: still waiting at frame 400
    };
    // Expected frames are the start in frame 1 plus the wait: 1 s at half speed is 120 frames, so
    // 121; 0.1 s is 6, so 7. 0.49 s at 0.7 speed is exactly 42 frames on paper, but a sum of
    // rounded frame times can fall a hair short, and the wait must still end at 43. The paused
    // wait comes last because it stays pending and holds a pointer to resumedAt; a later case with
    // time running could resume it after that variable is gone.
    const Case cases[] = {
        {"Delay 1 s at half speed", 0, 1.0f, 0.5f, 121},
        {"Delay 1 s real time at half speed", 1, 1.0f, 0.5f, 61},
        {"Delay 100 ms", 0, 0.1f, 1.0f, 7},
        {"Delay 0 waits for the next frame", 0, 0.0f, 1.0f, 2},
        {"WaitForSeconds 0.49 at 0.7 speed is not a frame late", 2, 0.49f, 0.7f, 43},
        {"WaitForSecondsRealtime while paused", 3, 0.5f, 0.0f, 31},
        {"WaitForSeconds while paused (last: it never resumes)", 2, 0.5f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        long resumedAt = -1;
        const long base = Time::frameCount();
        Probe* probe = MakeProbe();
        probe->onUpdate = [&, base] {
            if (Time::frameCount() == base + 1) WaitOnce(c.kind, c.seconds, &resumedAt).Forget();
        };
        for (int i = 0; i < 400 && resumedAt < 0; ++i) engine.Step();
        EXPECT_EQ(resumedAt < 0 ? -1 : resumedAt - base, c.expectedFrame);
        Destroy(probe->gameObject());
        Time::SetTimeScale(1.0f);
        Frames(1);
    }
}

Task Waiter(CancellationToken token, int* alive, bool* after) {
    Alive a(alive);
    // Ten seconds are 600 frames at normal speed, so the tests that step 700 frames would find the
    // flag set if the wait had survived.
    co_await Delay(10s, token);
    *after = true;
}

Task Caller(CancellationToken token, int* alive, bool* after, bool* callerAfter) {
    Alive a(alive);
    co_await Waiter(token, alive, after);
    *callerAfter = true;
}

TEST_F(TaskTest, CancellingEndsTheTaskAndItsCallersQuietlyAtOnce) {
    LogCapture capture;
    CancellationTokenSource source;
    Caller(source.token(), &alive, &after, &callerAfter).Forget();
    Frames(3);
    EXPECT_EQ(alive, 2);
    source.Cancel();
    EXPECT_EQ(alive, 0) << "locals of both frames destroyed during Cancel";
    EXPECT_TRUE(source.IsCancellationRequested());
    Frames(700);
    EXPECT_FALSE(after);
    EXPECT_FALSE(callerAfter);
    EXPECT_TRUE(capture.lines().empty()) << "a cancelled task ends without a word";
    EXPECT_EQ(PendingWaits(), 0u);
    // Cancelling again, disposing, and cancelling a disposed source must all pass quietly.
    source.Cancel();
    source.Dispose();
    source.Cancel();
}

Task CancelsItself(CancellationTokenSource source, int* alive, Log* log) {
    Alive a(alive);
    // The running task is not cut off here; the token takes effect when the next wait is given it.
    // That happens before any frame is stepped, so the test finds alive at 0 straight after
    // Forget.
    source.Cancel();
    log->push_back("ran on after Cancel");
    co_await NextFrame(source.token());
    log->push_back("after the wait");
}

TEST_F(TaskTest, ATaskCancellingItsOwnTokenStopsAtItsNextWait) {
    CancellationTokenSource source;
    Log log;
    CancelsItself(source, &alive, &log).Forget();
    EXPECT_EQ(alive, 0);
    Frames(2);
    EXPECT_EQ(log, (Log{"ran on after Cancel"}));
}

TEST_F(TaskTest, LinkedSourcesFollowEitherParentUntilDisposed) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(a.token(), b.token());
    Waiter(linked.token(), &alive, &after).Forget();
    // Cancellation passes from a parent to the linked source, not across to the other parent, so a
    // stays uncancelled and can serve the next case.
    b.Cancel();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource disposed = CancellationTokenSource::CreateLinked(a.token(), CancellationToken::None());
    Waiter(disposed.token(), &alive, &after).Forget();
    // Disposing cuts the link without cancelling: this waiter stays pending until the engine goes,
    // which the fixture destroys before the variables the waiter points to.
    disposed.Dispose();
    a.Cancel();
    EXPECT_EQ(alive, 1) << "a disposed source is not cancelled any more";
    EXPECT_FALSE(disposed.IsCancellationRequested());

    CancellationTokenSource late = CancellationTokenSource::CreateLinked(a.token(), b.token());
    EXPECT_TRUE(late.IsCancellationRequested()) << "linked to a cancelled token";
}

TEST_F(TaskTest, DestroyTokenEndsTheTaskWhenTheObjectIsDestroyed) {
    Probe* probe = MakeProbe();
    GameObject* go = probe->gameObject();
    CancellationToken token = GetCancellationTokenOnDestroy(probe);
    Waiter(token, &alive, &after).Forget();
    Waiter(GetCancellationTokenOnDestroy(go), &alive, &after).Forget();
    // A routine would end here, since deactivating its owner's object stops it; a destroy token
    // lasts until the object itself is gone.
    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(alive, 2) << "deactivation does not cancel";
    Destroy(go);
    EXPECT_EQ(alive, 2) << "destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(token.IsCancellationRequested());
    // A null object yields a token already cancelled. The cast says that a game object is meant
    // and not a component, which a bare nullptr would leave open.
    EXPECT_TRUE(GetCancellationTokenOnDestroy(static_cast<GameObject*>(nullptr)).IsCancellationRequested());
    Frames(700);
    EXPECT_FALSE(after);
}

Task Throws(int* alive) {
    Alive a(alive);
    co_await NextFrame();
    throw std::runtime_error("the line snapped");
}

Task CallsThrower(int* alive, bool* after) {
    Alive a(alive);
    // The exception comes out of this co_await and ends CallsThrower too, so the flag below is
    // never set; both frames unwind and the count returns to 0.
    co_await Throws(alive);
    *after = true;
}

TEST_F(TaskTest, AnExceptionIsLoggedAndEndsTheTaskAndItsCallers) {
    LogCapture capture;
    CallsThrower(&alive, &after).Forget();
    Frames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the line snapped"));
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(after);
    // The loop is unharmed.
    Log log;
    NextFrameTwice(&log).Forget();
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
}

Task WaitsForFlag(int kind, bool* flag, long* resumedAt, CancellationToken token) {
    // Both kinds wait for the flag to turn true; WaitWhile gets the negated condition. The lambdas
    // copy the pointer, so they see later changes to the caller's variable.
    if (kind == 0)
        co_await WaitUntil([flag] { return *flag; }, token);
    else
        co_await WaitWhile([flag] { return !*flag; }, token);
    *resumedAt = Time::frameCount();
}

TEST_F(TaskTest, WaitUntilAndWaitWhileResumeInTheFrameTheConditionTurns) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "WaitUntil" : "WaitWhile");
        bool flag = true;
        long resumedAt = -1;
        const long base = Time::frameCount();
        WaitsForFlag(kind, &flag, &resumedAt, {}).Forget();
        EXPECT_EQ(resumedAt, base) << "already true: no wait at all";

        flag = false;
        resumedAt = -1;
        WaitsForFlag(kind, &flag, &resumedAt, {}).Forget();
        Probe* probe = MakeProbe();
        probe->onUpdate = [&, base] {
            if (Time::frameCount() == base + 3) flag = true;
        };
        Frames(2);
        EXPECT_EQ(resumedAt, -1);
        Frames(1);
        EXPECT_EQ(resumedAt, base + 3) << "checked after Update";

        CancellationTokenSource source;
        flag = false;
        resumedAt = -1;
        WaitsForFlag(kind, &flag, &resumedAt, source.token()).Forget();
        // Cancelled before flag turns true, so the later change finds no wait left to resume.
        source.Cancel();
        flag = true;
        Frames(2);
        EXPECT_EQ(resumedAt, -1);
        // onUpdate refers to flag, a local of this pass, so the probe has to be gone before the
        // pass ends; the extra frame carries the destruction out.
        Destroy(probe->gameObject());
        Frames(1);
    }
}

TEST(TaskShutdownTest, DestroyingTheEngineFreesPendingFramesWithoutResumingThem) {
    int alive = 0;
    bool after = false;
    bool callerAfter = false;
    // Declared outside the engine's scope so that it outlives the engine and can be asked
    // afterwards whether it still holds a frame.
    Task held;
    {
        Engine engine;
        Probe* probe = GameObject::Create("owner")->AddComponent<Probe>();
        Caller({}, &alive, &after, &callerAfter).Forget();
        Routines::Start(probe, Waiter({}, &alive, &after));
        Waiter(GetCancellationTokenOnDestroy(probe), &alive, &after).Forget();
        held = Waiter({}, &alive, &after);  // made, never started
        engine.Step();
        // Caller and its Waiter make two, the routine one and the waiter with the destroy token
        // one. held adds none, since its body never began.
        EXPECT_EQ(alive, 4);
        EXPECT_TRUE(held.valid());
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(after);
    EXPECT_FALSE(callerAfter);
    EXPECT_FALSE(held.valid()) << "its frame went with its engine";
}

}  // namespace
