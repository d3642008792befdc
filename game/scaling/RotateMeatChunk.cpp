/*
 * Sets the chunk's z angle outright from a sine of the elapsed time, replacing the turn it had.
 */
#include "game/scaling/RotateMeatChunk.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateMeatChunk::Update() {
    wobbleTime += eng::Time::deltaTime() * wobbleSpeed;
    transform()->SetEulerZ(wobbleAmount * std::sin(wobbleTime));
}
