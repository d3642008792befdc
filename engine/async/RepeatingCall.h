#pragma once
// Calls repeated on game time, owned by a component: the first after firstDelay seconds,
// then every interval seconds. They count scaled time, so they wait while the time scale is
// 0, and they end with their owner (destroyed) or when cancelled.
#include <functional>

namespace eng {

class Component;

namespace RepeatingCall {
// An interval at or below 0 calls once.
void Start(Component* owner, float firstDelay, float interval, std::function<void()> fn);
void CancelAll(Component* owner);
int Count(Component* owner);
}  // namespace RepeatingCall

}  // namespace eng
