#pragma once
// The engine service that runs tasks: it resumes waits in their loop phase, keeps the
// routines of components, ends tasks that are cancelled, and frees every pending frame
// (without resuming it) when the engine context goes away. Game code uses Task,
// Awaitables.h, Routines.h and DestroyToken.h rather than this class.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"

namespace eng {

class RoutineScheduler : public EngineService {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void OnPhase(LoopPhase phase) override;
    void OnComponentDestroying(Component* c) override;
    void OnGameObjectDestroying(GameObject* go) override;

    RoutineHandle StartRoutine(Component* owner, Task task);
    void StopRoutine(RoutineHandle routine);
    void StopRoutines(const Component* owner);
    bool IsRunning(RoutineHandle routine) const;
    CancellationToken DestroyToken(const GameObject* go);

    // ---- used by Task and the waits ----
    void OnPromiseMade(detail::TaskPromise* p) { live_.insert(p); }
    void StartDetached(detail::TaskPromise* p);
    void Add(detail::Wait* w);
    void Remove(detail::Wait* w);
    // Ends the chain p belongs to: now when it is suspended, at its next wait otherwise.
    void CancelChain(detail::TaskPromise* p);
    // A suspended chain to end once the code resuming it returns (never inside its own frame).
    void Doom(detail::TaskPromise* root);
    void OnPromiseGone(detail::TaskPromise* p);
    size_t pendingWaits() const;

private:
    struct Routine {
        uint32_t id = 0;
        Ref<Component> owner;
        Task task;
    };

    void Start(detail::TaskPromise* p);
    void Resume(detail::TaskPromise* p);
    void FlushDoomed();
    void DestroyRoot(detail::TaskPromise* root);
    void ResumeReady(std::vector<detail::Wait*>& list);
    void StopRoutinesOfInactiveOwners();
    void SweepRoutines();
    Routine* FindRoutine(RoutineHandle routine) const;

    std::vector<detail::Wait*> fixedWaits_;
    std::vector<detail::Wait*> frameWaits_;
    std::unordered_set<detail::TaskPromise*> live_;  // every frame made in this context
    std::vector<detail::TaskPromise*> doomed_;
    std::vector<std::unique_ptr<Routine>> routines_;
    uint32_t nextRoutineId_ = 1;
    std::unordered_map<uint64_t, CancellationTokenSource> destroySources_;
    int resuming_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace eng
