#include "engine/input/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystemService.h"

namespace eng {

Pointer& Pointer::current() { return Engine::Get().Service<InputSystemService>().pointer(); }

void Pointer::Sample() {
    // The first sample has no earlier position to move from: no jump from the origin.
    delta_ = sampledOnce_ ? livePosition_ - position_ : Vec2{};
    position_ = livePosition_;
    sampledOnce_ = true;
    press_.Sample();
}

}  // namespace eng
