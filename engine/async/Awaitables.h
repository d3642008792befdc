#pragma once
// What a Task can wait for. Each is used once, right where it is made:
//
//     co_await eng::NextFrame();
//     co_await eng::Delay(100ms, token);
//     co_await eng::WaitUntil([&] { return ready; }, token);
//
// Frame waits are checked in LoopPhase::AfterUpdate (after every component's Update),
// fixed-step waits in LoopPhase::AfterFixed (after each physics step). A wait made while
// its phase is being served is served at the next pass, never in the same one.
// A wait whose token is cancelled, now or later, ends its task quietly (see Task.h).
#include <chrono>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace eng {

namespace detail {

enum class WaitPhase { AfterFixed, AfterUpdate };

class Wait : public CancelListener {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready();
    void await_suspend(Task::Handle h);
    void await_resume();

protected:
    Wait(WaitPhase phase, CancellationToken token);
    virtual ~Wait();
    virtual bool ReadyNow() { return false; }  // asked once, before suspending
    virtual bool Ready() = 0;                  // asked once per pass of the phase

private:
    friend class eng::RoutineScheduler;
    void OnCancelRequested() override;

    WaitPhase phase_;
    CancellationToken token_;
    TaskPromise* promise_ = nullptr;
    RoutineScheduler* scheduler_ = nullptr;
    bool registered_ = false;
};

// Counts frame time from the frame after the one it was made in, so a wait of d seconds
// made during Update resumes in the first AfterUpdate at least d seconds of frames later.
class TimedWait : public Wait {
protected:
    TimedWait(double seconds, bool realTime, CancellationToken token);
    bool Ready() override;

private:
    double seconds_;
    double elapsed_ = 0;
    long frame_;
    bool realTime_;
};

}  // namespace detail

// Resumes in the next frame's AfterUpdate.
class NextFrame final : public detail::Wait {
public:
    explicit NextFrame(CancellationToken token = {});

private:
    bool Ready() override;
    long frame_;
};

// Resumes after the next physics step (AfterFixed); frames without a step do not count.
class WaitForFixedUpdate final : public detail::Wait {
public:
    explicit WaitForFixedUpdate(CancellationToken token = {});

private:
    bool Ready() override { return true; }
};

// Game time (scaled by Time::timeScale) counted in frame updates, or real time (unscaled).
class Delay final : public detail::TimedWait {
public:
    explicit Delay(std::chrono::duration<double> time, CancellationToken token = {}, bool realTime = false);
};

// For routines: seconds of game time, or of real time.
class WaitForSeconds final : public detail::TimedWait {
public:
    explicit WaitForSeconds(float seconds);
};

class WaitForSecondsRealtime final : public detail::TimedWait {
public:
    explicit WaitForSecondsRealtime(float seconds);
};

// Checked at once (no wait when it already holds), then in every AfterUpdate.
class WaitUntil final : public detail::Wait {
public:
    explicit WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

private:
    bool ReadyNow() override { return predicate_(); }
    bool Ready() override { return predicate_(); }
    std::function<bool()> predicate_;
};

class WaitWhile final : public detail::Wait {
public:
    explicit WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

private:
    bool ReadyNow() override { return !predicate_(); }
    bool Ready() override { return !predicate_(); }
    std::function<bool()> predicate_;
};

}  // namespace eng
