/*
 * Links task frames into chains and hands control along them. Awaiting a task sets parent and
 * child and transfers straight into the child; its final suspend transfers back to the parent,
 * whose await_resume drops the child link. Both transfers first check the root's cancelRequested
 * and, if it is set, doom the root and return to the resumer instead. A Task's handle_ and its
 * promise's holder point at each other, so either side can clear the other.
 */
#include "engine/async/Task.h"

#include <exception>

#include "engine/async/RoutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace detail {

TaskPromise::TaskPromise() : scheduler(&Engine::Get().Service<RoutineScheduler>()) { scheduler->OnPromiseMade(this); }

TaskPromise::~TaskPromise() {
    // A frame destroyed from elsewhere empties its Task, which would otherwise destroy it a second
    // time.
    if (holder) holder->handle_ = {};
    scheduler->OnPromiseGone(this);
}

Task TaskPromise::get_return_object() noexcept { return Task(handle()); }

void TaskPromise::unhandled_exception() noexcept {
    try {
        // Rethrown only to learn its type; the handlers keep it from leaving this noexcept
        // function.
        throw;
    } catch (const std::exception& e) {
        Log::Error("A task ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("A task ended with an exception");
    }
    // Callers would run on with half-done work: they end too.
    Root()->cancelRequested = true;
}

TaskPromise* TaskPromise::Root() {
    TaskPromise* p = this;
    while (p->parent) p = p->parent;
    return p;
}

TaskPromise* TaskPromise::Leaf() {
    TaskPromise* p = this;
    while (p->child) p = p->child;
    return p;
}

bool TaskPromise::FinalAwaiter::await_ready() const noexcept {
    // A task let go frees its own frame by running off its end.
    return promise->detached && !promise->parent;
}

std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    TaskPromise* p = promise;
    p->done = true;
    p->running = false;
    if (!p->parent) return std::noop_coroutine();  // its owner frees it
    TaskPromise* root = p->Root();
    if (root->cancelRequested) {
        p->scheduler->Doom(root);
        return std::noop_coroutine();
    }
    return p->parent->handle();
}

}  // namespace detail

Task::Task(Handle h) : handle_(h) { h.promise().holder = this; }

Task::Task(Task&& other) noexcept : handle_(other.handle_) {
    other.handle_ = {};
    if (handle_) handle_.promise().holder = this;
}

Task& Task::operator=(Task&& other) noexcept {
    if (this == &other) return *this;
    // Frees the frame held so far, ending that task where it stands.
    Reset();
    handle_ = other.handle_;
    other.handle_ = {};
    if (handle_) handle_.promise().holder = this;
    return *this;
}

Task::~Task() { Reset(); }

void Task::Reset() {
    if (!handle_) return;
    Handle h = handle_;
    // Emptied before destroy, so destructors of the frame's locals that reach this Task find
    // nothing left to free.
    handle_ = {};
    h.promise().holder = nullptr;
    h.destroy();
}

void Task::Forget() {
    if (!handle_) return;
    detail::TaskPromise& p = handle_.promise();
    if (p.started) {
        Log::Warning("Task::Forget: the task has already started");
        return;
    }
    handle_ = {};
    p.holder = nullptr;
    p.detached = true;
    p.scheduler->StartDetached(&p);
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle awaiting) noexcept {
    parent = &awaiting.promise();
    parent->running = false;
    detail::TaskPromise* root = parent->Root();
    // Checked before linking, so a chain already cancelled does not start the child.
    if (root->cancelRequested) {
        parent->scheduler->Doom(root);
        return std::noop_coroutine();
    }
    detail::TaskPromise& c = child.promise();
    c.parent = parent;
    parent->child = &c;
    c.started = true;
    c.running = true;
    // Returning the handle resumes the child in place of this frame instead of nesting a call, so
    // long chains do not deepen the stack.
    return child;
}

void Task::Awaiter::await_resume() noexcept {
    if (!parent) return;  // the task was done already: no suspension happened
    parent->running = true;
    parent->child = nullptr;
}

}  // namespace eng
