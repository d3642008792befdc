/*
 * Suspends tasks until a scheduler pass finds their condition met. A wait that is not ready at
 * once registers with its task's scheduler and listens to its token; resuming or destroying it
 * takes it off the token's list again. Cancellation acts on the root of the task chain, not just
 * on the task that waits.
 */
#include "engine/async/Awaitables.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace detail {

Wait::Wait(WaitPhase phase, CancellationToken token) : phase_(phase), token_(std::move(token)) {}

Wait::~Wait() {
    if (registered_) scheduler_->Remove(this);
    if (token_.state_) token_.state_->Unlisten(this);
}

// A cancelled token answers false without asking the condition, so that await_suspend runs and
// ends the task there.
bool Wait::await_ready() { return !token_.IsCancellationRequested() && ReadyNow(); }

void Wait::await_suspend(Task::Handle h) {
    promise_ = &h.promise();
    promise_->running = false;
    scheduler_ = promise_->scheduler;
    TaskPromise* root = promise_->Root();
    if (token_.IsCancellationRequested()) root->cancelRequested = true;
    if (root->cancelRequested) {
        // A doomed chain is not added to the scheduler's waits, so registered_ stays false and the
        // destructor has nothing to remove.
        scheduler_->Doom(root);
        return;
    }
    scheduler_->Add(this);
    registered_ = true;
    if (token_.state_) token_.state_->Listen(this);
}

void Wait::await_resume() {
    if (!promise_) return;  // it was ready at once
    promise_->running = true;
    if (token_.state_) token_.state_->Unlisten(this);
}

void Wait::OnCancelRequested() { scheduler_->CancelChain(promise_); }

TimedWait::TimedWait(double seconds, bool realTime, CancellationToken token)
    : Wait(WaitPhase::AfterUpdate, std::move(token)), seconds_(seconds), frame_(Time::frameCount()), realTime_(realTime) {}

// A 0.1 s wait made in frame 10 with 0.05 s frames counts nothing in frame 10, 0.05 in frame 11
// and is ready in frame 12.
bool TimedWait::Ready() {
    if (Time::frameCount() == frame_) return false;  // this frame's time went by before the wait began
    elapsed_ += realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Frame steps are floats: at some time scales (0.7) the frames that make up a wait add
    // up to a hair less than it, which would cost a whole frame.
    return elapsed_ + 1e-5 >= seconds_;
}

}  // namespace detail

NextFrame::NextFrame(CancellationToken token)
    : Wait(detail::WaitPhase::AfterUpdate, std::move(token)), frame_(Time::frameCount()) {}

bool NextFrame::Ready() { return Time::frameCount() > frame_; }

WaitForFixedUpdate::WaitForFixedUpdate(CancellationToken token) : Wait(detail::WaitPhase::AfterFixed, std::move(token)) {}

Delay::Delay(std::chrono::duration<double> time, CancellationToken token, bool realTime)
    : TimedWait(time.count(), realTime, std::move(token)) {}

WaitForSeconds::WaitForSeconds(float seconds) : TimedWait(seconds, false, {}) {}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) : TimedWait(seconds, true, {}) {}

WaitUntil::WaitUntil(std::function<bool()> predicate, CancellationToken token)
    : Wait(detail::WaitPhase::AfterUpdate, std::move(token)), predicate_(std::move(predicate)) {
    // Calling an empty std::function throws, so a missing condition is replaced by one that ends
    // the wait at once.
    if (predicate_) return;
    Log::Error("WaitUntil without a condition: not waiting");
    predicate_ = [] { return true; };
}

WaitWhile::WaitWhile(std::function<bool()> predicate, CancellationToken token)
    : Wait(detail::WaitPhase::AfterUpdate, std::move(token)), predicate_(std::move(predicate)) {
    if (predicate_) return;
    Log::Error("WaitWhile without a condition: not waiting");
    // False here, where WaitUntil uses true, because WaitWhile negates its predicate.
    predicate_ = [] { return false; };
}

}  // namespace eng
