/*
 * Passes each routine call on to the scheduler of the engine that is current at the time of the
 * call.
 */
#include "engine/async/Routines.h"

#include "engine/async/RoutineScheduler.h"

namespace eng {

namespace {
RoutineScheduler& Scheduler() { return Engine::Get().Service<RoutineScheduler>(); }
}  // namespace

RoutineHandle Routines::Start(Component* owner, Task task) { return Scheduler().StartRoutine(owner, std::move(task)); }
void Routines::Stop(RoutineHandle routine) { Scheduler().StopRoutine(routine); }
void Routines::StopAll(Component* owner) { Scheduler().StopRoutines(owner); }
bool Routines::IsRunning(RoutineHandle routine) { return Scheduler().IsRunning(routine); }

// Waits in AfterUpdate, so the scheduler polls the routine's state in that phase's pass.
WaitForRoutine::WaitForRoutine(RoutineHandle routine) : Wait(detail::WaitPhase::AfterUpdate, {}), routine_(routine) {}

}  // namespace eng
