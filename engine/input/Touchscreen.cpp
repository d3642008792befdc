/*
 * Records which fingers are down in a set, so a repeated down or an unknown up changes nothing.
 */
#include "engine/input/Touchscreen.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystemService.h"

namespace eng {

Touchscreen& Touchscreen::current() { return Engine::Get().Service<InputSystemService>().touchscreen(); }

void Touchscreen::SetTouch(long long fingerId, bool down) {
    if (down)
        live_.insert(fingerId);
    else
        live_.erase(fingerId);
}

}  // namespace eng
