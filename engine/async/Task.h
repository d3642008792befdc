#pragma once
// A coroutine on the player loop:
//
//     eng::Task Blink(eng::CancellationToken token) {
//         co_await eng::Delay(1.5s, token);
//         ...
//     }
//     Blink(token).Forget();                      // run it, nobody waits for it
//     co_await Blink(token);                      // inside another Task: wait for it
//     eng::Routines::Start(this, Blink(token));   // owned by a component (Routines.h)
//
// A Task is lazy: calling the coroutine only makes it. It runs when awaited, started as a
// routine, or let go with Forget(); it then runs at once up to its first wait, as a call
// would. The type is [[nodiscard]] so a Task made and dropped by mistake fails the build.
// Take parameters by value (or as Ref<T>): a task outlives the call that made it, so a
// reference parameter to a temporary would dangle.
//
// Ending quietly: when a wait is cancelled (its token, its routine being stopped, its owner
// destroyed or deactivated) the task's frame is destroyed where it waits: its locals are
// destructed and nothing after the wait runs. Every Task awaiting it ends the same way, up
// to the outermost one, so a caller never runs on after a cancelled callee. Nothing is
// thrown or logged. Cleanup belongs in destructors (RAII), which do run.
//
// An exception escaping a task is logged as an error and ends the task and its awaiting
// callers in the same quiet way.
//
// Tasks co_await other Tasks and the waits of Awaitables.h and Routines.h, nothing else:
// only those tell the scheduler where a task stands, which cancellation relies on.
//
// Frames still pending when the engine context is destroyed are destroyed with it, never
// resumed (a Task object still holding one is left empty).
#include <coroutine>

namespace eng {

class RoutineScheduler;
class Task;

namespace detail {

struct TaskPromise {
    TaskPromise();
    ~TaskPromise();
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;

    Task get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        TaskPromise* promise;
        bool await_ready() const noexcept;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::coroutine_handle<TaskPromise> handle() { return std::coroutine_handle<TaskPromise>::from_promise(*this); }
    TaskPromise* Root();
    TaskPromise* Leaf();  // the innermost task of the chain this one heads

    RoutineScheduler* scheduler;   // of the engine current when the task was made
    Task* holder = nullptr;        // the Task object owning the frame, if any
    TaskPromise* parent = nullptr;  // the task awaiting this one
    TaskPromise* child = nullptr;   // the task this one awaits
    bool started = false;
    bool running = false;           // executing now, not suspended
    bool done = false;
    bool cancelRequested = false;  // on the root: the chain ends at its next wait
    bool detached = false;         // let go with Forget: the frame frees itself
};

}  // namespace detail

class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();  // destroys a frame it still owns (a task never started does not run)

    // Starts the task now and lets it go; it frees itself when it ends. It is not tied to
    // any object: pass it a token (GetCancellationTokenOnDestroy) to end it with one.
    void Forget();
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return handle_ && handle_.promise().done; }

    struct Awaiter {
        Handle child;
        detail::TaskPromise* parent = nullptr;
        bool await_ready() const noexcept { return !child || child.promise().done; }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() noexcept;
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    friend struct detail::TaskPromise;
    friend class RoutineScheduler;
    explicit Task(Handle h);
    void Reset();

    Handle handle_;
};

}  // namespace eng
