/*
 * Drives the task frames of one engine context. In AfterFixed and AfterUpdate it stops routines
 * with inactive owners, resumes the waits that are ready, then frees finished routines.
 * Cancellation works on whole chains: CancelChain marks the root, then destroys it if the leaf is
 * suspended, or leaves a running leaf to meet the mark later. Chains doomed from inside their own
 * frames are queued and destroyed once control is back in Resume.
 */
#include "engine/async/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

using detail::TaskPromise;
using detail::Wait;

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed, never resumed: their locals are destructed, the rest of their
    // code does not run. Destroying a root destroys the tasks it awaits with it.
    shuttingDown_ = true;
    // Each destruction erases promises from live_ through OnPromiseGone, so iterators go stale and
    // the search begins again.
    while (!live_.empty()) {
        auto root = std::find_if(live_.begin(), live_.end(), [](TaskPromise* p) { return !p->parent; });
        if (root == live_.end()) break;  // cannot happen: every chain has a root
        DestroyRoot(*root);
    }
}

void RoutineScheduler::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::AfterFixed && phase != LoopPhase::AfterUpdate) return;
    // Stopping comes before resuming, so a routine whose object was deactivated earlier in the
    // frame does not run once more.
    StopRoutinesOfInactiveOwners();
    ResumeReady(phase == LoopPhase::AfterFixed ? fixedWaits_ : frameWaits_);
    SweepRoutines();
}

void RoutineScheduler::OnComponentDestroying(Component* c) { StopRoutines(c); }

void RoutineScheduler::OnGameObjectDestroying(GameObject* go) {
    auto it = destroySources_.find(go->GetInstanceId().key());
    if (it == destroySources_.end()) return;
    // The handle is copied and its entry erased before cancelling, because cancelling destroys
    // frames, and their destructors may reach this map again.
    CancellationTokenSource source = it->second;
    destroySources_.erase(it);
    source.Cancel();
}

// ---- routines ----

RoutineHandle RoutineScheduler::StartRoutine(Component* owner, Task task) {
    if (shuttingDown_ || !task.valid()) return {};
    if (!owner || !owner->gameObject()) {
        Log::Error("Routines::Start: the routine has no owner");
        return {};
    }
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Error("Routine not started: the object \"{}\" is inactive", owner->name());
        return {};
    }
    if (task.handle_.promise().started) {
        Log::Warning("Routines::Start: the task has already started");
        return {};
    }
    auto r = std::make_unique<Routine>();
    r->id = nextRoutineId_++;
    r->owner = owner;
    r->task = std::move(task);
    TaskPromise* p = &r->task.handle_.promise();
    RoutineHandle handle{r->id};
    // Listed before it starts: the first stretch runs inside Start, and a StopRoutines called from
    // there must find it.
    routines_.push_back(std::move(r));
    Start(p);
    return handle;
}

RoutineScheduler::Routine* RoutineScheduler::FindRoutine(RoutineHandle routine) const {
    if (!routine) return nullptr;
    for (auto& r : routines_)
        if (r->id == routine.id) return r.get();
    return nullptr;
}

void RoutineScheduler::StopRoutine(RoutineHandle routine) {
    Routine* r = FindRoutine(routine);
    if (r && r->task.valid() && !r->task.done()) CancelChain(&r->task.handle_.promise());
}

void RoutineScheduler::StopRoutines(const Component* owner) {
    if (!owner) return;
    // Collect first: ending one routine runs destructors that may start or stop others.
    std::vector<RoutineHandle> mine;
    for (auto& r : routines_)
        if (r->owner.id() == owner->GetInstanceId()) mine.push_back({r->id});
    for (RoutineHandle h : mine) StopRoutine(h);
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    Routine* r = FindRoutine(routine);
    // A routine stopped while it executes counts as ended from the request on, though its frame
    // still exists.
    return r && r->task.valid() && !r->task.done() && !r->task.handle_.promise().cancelRequested;
}

void RoutineScheduler::StopRoutinesOfInactiveOwners() {
    std::vector<RoutineHandle> ended;
    for (auto& r : routines_) {
        Component* owner = r->owner.Get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) ended.push_back({r->id});
    }
    for (RoutineHandle h : ended) StopRoutine(h);
}

void RoutineScheduler::SweepRoutines() {
    // During a resume pass a routine's code may still be on the stack, so freeing is left to a
    // later call.
    if (resuming_ > 0) return;
    auto finished = std::stable_partition(routines_.begin(), routines_.end(),
                                          [](auto& r) { return r->task.valid() && !r->task.done(); });
    // Move the finished ones out before freeing them: their parameters' destructors run now.
    std::vector<std::unique_ptr<Routine>> gone(std::make_move_iterator(finished),
                                               std::make_move_iterator(routines_.end()));
    routines_.erase(finished, routines_.end());
}

// ---- destroy tokens ----

CancellationToken RoutineScheduler::DestroyToken(const GameObject* go) {
    // An object that no longer resolves gets a fresh cancelled source and no map entry, as no
    // destroy event would come to erase one.
    if (!go || !ObjectRegistry::Resolve(go->GetInstanceId())) {
        CancellationTokenSource gone;
        gone.Cancel();
        return gone.token();
    }
    // The first request creates the source; later ones for the same object share it.
    return destroySources_[go->GetInstanceId().key()].token();
}

// ---- running tasks ----

void RoutineScheduler::Start(TaskPromise* p) {
    p->started = true;
    Resume(p);
}

void RoutineScheduler::StartDetached(TaskPromise* p) {
    if (shuttingDown_) {
        p->handle().destroy();
        return;
    }
    Start(p);
}

void RoutineScheduler::Resume(TaskPromise* p) {
    p->running = true;
    p->handle().resume();
    // p may be freed by now, as a detached task destroys its frame on finishing, so nothing here
    // reads it.
    FlushDoomed();
}

void RoutineScheduler::Add(Wait* w) {
    (w->phase_ == detail::WaitPhase::AfterFixed ? fixedWaits_ : frameWaits_).push_back(w);
}

void RoutineScheduler::Remove(Wait* w) {
    auto& list = w->phase_ == detail::WaitPhase::AfterFixed ? fixedWaits_ : frameWaits_;
    auto it = std::find(list.begin(), list.end(), w);
    if (it != list.end()) *it = nullptr;  // the list may be being served; compacted after
}

size_t RoutineScheduler::pendingWaits() const {
    auto live = [](const std::vector<Wait*>& l) { return l.size() - std::count(l.begin(), l.end(), nullptr); };
    return live(fixedWaits_) + live(frameWaits_);
}

void RoutineScheduler::ResumeReady(std::vector<Wait*>& list) {
    ++resuming_;
    // Waits added while serving go to the next pass.
    const size_t n = list.size();
    // Indexes, not iterators: a resumed task can add waits and make the vector reallocate.
    for (size_t i = 0; i < n; ++i) {
        Wait* w = list[i];
        if (!w) continue;
        bool ready = false;
        try {
            ready = w->Ready();
        } catch (const std::exception& e) {
            Log::Error("A task's wait condition threw: {}", e.what());
            CancelChain(w->promise_);
            continue;
        }
        if (!ready) continue;
        // Cleared before resuming, since the resumed frame can finish and take the wait with it.
        list[i] = nullptr;
        w->registered_ = false;
        Resume(w->promise_);
    }
    --resuming_;
    // Only the outermost pass compacts; a nested one would shift slots under the loop still
    // indexing them.
    if (resuming_ == 0) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void RoutineScheduler::CancelChain(TaskPromise* p) {
    TaskPromise* root = p->Root();
    if (root->cancelRequested || root->done) return;
    root->cancelRequested = true;
    // With A awaiting B, cancelling either one marks A and tests B, the one that could be
    // executing.
    if (root->Leaf()->running) return;  // it is running: it ends at its next wait
    DestroyRoot(root);
}

void RoutineScheduler::Doom(TaskPromise* root) { doomed_.push_back(root); }

void RoutineScheduler::FlushDoomed() {
    while (!doomed_.empty()) {
        TaskPromise* root = doomed_.back();
        // Popped first, because destroying the root runs OnPromiseGone, which edits doomed_ too.
        doomed_.pop_back();
        DestroyRoot(root);
    }
}

void RoutineScheduler::DestroyRoot(TaskPromise* root) {
    // Going through the holder empties its Task as well, so it keeps no handle to a freed frame; a
    // detached root has no holder.
    if (root->holder)
        root->holder->Reset();
    else
        root->handle().destroy();
}

void RoutineScheduler::OnPromiseGone(TaskPromise* p) {
    live_.erase(p);
    doomed_.erase(std::remove(doomed_.begin(), doomed_.end(), p), doomed_.end());
}

}  // namespace eng
