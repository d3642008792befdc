#pragma once
// A token cancelled when a game object is destroyed, for tasks that must not outlive it:
//
//     co_await eng::Delay(100ms, eng::GetCancellationTokenOnDestroy(this));
//
// A component's token is its game object's (destroying only the component does not cancel
// it). Deactivation does not cancel it either. A null or already destroyed object gives a
// token that is cancelled already.
#include "engine/async/CancellationToken.h"

namespace eng {

class GameObject;
class Component;

CancellationToken GetCancellationTokenOnDestroy(const GameObject* go);
CancellationToken GetCancellationTokenOnDestroy(const Component* component);

}  // namespace eng
