// Routines owned by components: started, stopped, and ended with their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/AsyncTestSupport.h"
#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace eng;
using asynctest::Alive;
using asynctest::At;
using asynctest::Probe;

namespace {

using Log = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    Probe* MakeProbe(const char* name = "probe") { return GameObject::Create(name)->AddComponent<Probe>(); }
    int alive = 0;  // before the engine: frames pending at its end write to it
    Log log;
    Engine engine;
};

// Ticks once a frame, forever.
Task Ticker(int* alive, int* ticks) {
    // Lives in the coroutine's frame, so the endless loop never has to finish: destroying the
    // frame runs the destructor and the count drops by one. The tests read this count to see
    // whether a routine's frame is gone.
    Alive a(alive);
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

// At 60 frames a second each 0.5 s wait takes 30 frames. The second wait starts when the first
// ends, hence blinks at 30 and 60 for a routine started before frame 1.
Task Blink(Log* log, int* alive, int times) {
    Alive a(alive);
    for (int i = 0; i < times; ++i) {
        co_await WaitForSeconds(0.5f);
        log->push_back(At("blink"));
    }
}

TEST_F(RoutineTest, StartRunsAtOnceAndTheHandleTellsWhenItEnds) {
    Probe* probe = MakeProbe();
    RoutineHandle h = Routines::Start(probe, Blink(&log, &alive, 2));
    EXPECT_TRUE(h);
    EXPECT_EQ(alive, 1) << "ran up to its first wait";
    EXPECT_TRUE(Routines::IsRunning(h));
    Frames(60);
    EXPECT_EQ(log, (Log{"blink@30", "blink@60"}));
    EXPECT_FALSE(Routines::IsRunning(h));
    EXPECT_EQ(alive, 0);
    Routines::Stop(h);  // finished: ignored
    Routines::Stop({});
}

TEST_F(RoutineTest, StopAndStopAllEndOnlyWhatTheyName) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    int ticksA1 = 0, ticksA2 = 0, ticksB = 0;
    RoutineHandle a1 = Routines::Start(a, Ticker(&alive, &ticksA1));
    RoutineHandle a2 = Routines::Start(a, Ticker(&alive, &ticksA2));
    RoutineHandle b1 = Routines::Start(b, Ticker(&alive, &ticksB));
    Frames(2);
    Routines::Stop(a1);
    EXPECT_EQ(alive, 2) << "stopped at once";
    Frames(2);
    Routines::StopAll(a);
    Frames(2);
    // Two frames before a1 stops, two more until StopAll(a) ends a2, and two after that for b1
    // alone: 2, 4 and 6 ticks.
    EXPECT_EQ(ticksA1, 2);
    EXPECT_EQ(ticksA2, 4);
    EXPECT_EQ(ticksB, 6);
    EXPECT_FALSE(Routines::IsRunning(a2));
    EXPECT_TRUE(Routines::IsRunning(b1));
    EXPECT_EQ(alive, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerOrItsObjectEndsItsRoutines) {
    struct Case {
        const char* name;
        bool destroyObject;  // else only the component
    };
    for (Case c : {Case{"object destroyed", true}, Case{"component destroyed", false}}) {
        SCOPED_TRACE(c.name);
        Probe* owner = MakeProbe("owner");
        Probe* bystander = MakeProbe("bystander");
        int ticks = 0, bystanderTicks = 0;
        Routines::Start(owner, Ticker(&alive, &ticks));
        RoutineHandle other = Routines::Start(bystander, Ticker(&alive, &bystanderTicks));
        Frames(3);
        // GameObject* and Probe* do not convert to each other, so the cast to Object* gives both
        // arms of the conditional a common type.
        Destroy(c.destroyObject ? static_cast<Object*>(owner->gameObject()) : owner);
        Frames(1);
        EXPECT_EQ(alive, 1);
        Frames(3);
        EXPECT_EQ(ticks, 4) << "ticked in the frame it was destroyed at its end, never after";
        EXPECT_EQ(bystanderTicks, 7);
        // bystanderTicks belongs to this pass and the routine writes to it through a pointer, so
        // the routine must end before the pass does.
        Routines::Stop(other);
        EXPECT_EQ(alive, 0);
        Destroy(bystander->gameObject());
        Frames(1);
    }
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesDisablingTheComponentDoesNot) {
    Probe* probe = MakeProbe();
    GameObject* go = probe->gameObject();
    int ticks = 0;
    RoutineHandle h = Routines::Start(probe, Ticker(&alive, &ticks));
    probe->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 2) << "a disabled component keeps its routines";
    go->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Routines::IsRunning(h));
    EXPECT_EQ(alive, 0);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2) << "not restarted when shown again";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    Probe* probe = MakeProbe();
    probe->gameObject()->SetActive(false);
    LogCapture capture;
    // Calling Blink makes the coroutine but runs none of it; Start refuses it, so Alive is never
    // constructed. A null owner, tried below, gets an empty handle too.
    RoutineHandle h = Routines::Start(probe, Blink(&log, &alive, 1));
    EXPECT_FALSE(h);
    EXPECT_EQ(alive, 0) << "its body never ran";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "inactive"));
    EXPECT_FALSE(Routines::Start(nullptr, Blink(&log, &alive, 1)));
}

Task StopsItself(Component* owner, Log* log, int* alive) {
    Alive a(alive);
    co_await NextFrame();
    // The stop comes from inside the running body, whose frame cannot be destroyed under it. Its
    // end is put off to the next co_await, so the following line still logs and the frame's locals
    // go there.
    Routines::StopAll(owner);
    log->push_back("runs on to its next wait");
    co_await NextFrame();
    log->push_back("never");
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    Probe* probe = MakeProbe();
    RoutineHandle h = Routines::Start(probe, StopsItself(probe, &log, &alive));
    Frames(1);
    EXPECT_FALSE(Routines::IsRunning(h));
    EXPECT_EQ(alive, 0);
    Frames(2);
    EXPECT_EQ(log, (Log{"runs on to its next wait"}));
}

Task Outer(Component* owner, Log* log, int* alive) {
    // Starts a separate routine on the same owner, which runs to its first wait before Start
    // returns; the handle is then what links the two.
    RoutineHandle inner = Routines::Start(owner, Blink(log, alive, 1));
    co_await WaitForRoutine(inner);
    log->push_back(At("inner over"));
    co_await WaitForRoutine(inner);  // over already: no wait
    log->push_back(At("still"));
}

TEST_F(RoutineTest, WaitForRoutineResumesWhenTheOtherEnds) {
    Probe* probe = MakeProbe();
    Routines::Start(probe, Outer(probe, &log, &alive));
    Frames(31);
    // Both waits are over in frame 30: the first resumes Outer in the frame Blink ends, the second
    // does not suspend.
    EXPECT_EQ(log, (Log{"blink@30", "inner over@30", "still@30"}));
}

TEST_F(RoutineTest, WaitForSecondsFollowsTheTimeScaleRealtimeDoesNot) {
    Probe* probe = MakeProbe();
    Time::SetTimeScale(0.25f);
    long scaled = -1, real = -1;
    struct Runner {
        // Written as static functions with a pointer parameter: the pointer is copied into the
        // coroutine's frame, whereas a lambda's captures would stay in the closure object, which
        // would have to outlive the wait.
        static Task Scaled(long* at) {
            co_await WaitForSeconds(0.25f);
            *at = Time::frameCount();
        }
        static Task Real(long* at) {
            co_await WaitForSecondsRealtime(0.25f);
            *at = Time::frameCount();
        }
    };
    Routines::Start(probe, Runner::Scaled(&scaled));
    Routines::Start(probe, Runner::Real(&real));
    Frames(60);
    // 0.25 real seconds are 15 frames; at a quarter speed, 0.25 game seconds take a full second,
    // or 60 frames.
    EXPECT_EQ(real, 15);
    EXPECT_EQ(scaled, 60);
}

}  // namespace
