#pragma once
// Routines: tasks owned by a component, as coroutines started on a component are in
// familiar engines.
//
//     handle_ = eng::Routines::Start(this, Flash());
//     eng::Routines::Stop(handle_);
//
// A routine ends quietly (Task.h) when it is stopped, when its component or object is
// destroyed, and when its object is deactivated; it is not restarted when the object comes
// back. Disabling only the component leaves its routines running. Starting one on an object
// that is not active in the hierarchy logs an error and does nothing.
#include <cstdint>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"

namespace eng {

class Component;

struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Routines {
RoutineHandle Start(Component* owner, Task task);
void Stop(RoutineHandle routine);  // an empty or finished handle is ignored
void StopAll(Component* owner);
bool IsRunning(RoutineHandle routine);
}  // namespace Routines

// Resumes once the routine has ended, however it ended: in the AfterUpdate of the frame it
// ended in, or the next one. An empty or finished handle does not wait.
class WaitForRoutine final : public detail::Wait {
public:
    explicit WaitForRoutine(RoutineHandle routine);

private:
    bool ReadyNow() override { return !Routines::IsRunning(routine_); }
    bool Ready() override { return !Routines::IsRunning(routine_); }
    RoutineHandle routine_;
};

}  // namespace eng
