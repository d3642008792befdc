/*
 * Forwards to the scheduler of the current engine; a component is first mapped to its game object,
 * a null one to null.
 */
#include "engine/async/DestroyToken.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"

namespace eng {

CancellationToken GetCancellationTokenOnDestroy(const GameObject* go) {
    return Engine::Get().Service<RoutineScheduler>().DestroyToken(go);
}

CancellationToken GetCancellationTokenOnDestroy(const Component* component) {
    return GetCancellationTokenOnDestroy(component ? component->gameObject() : nullptr);
}

}  // namespace eng
