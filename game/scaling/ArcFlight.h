#pragma once
// The curved flight shared by the thrown meat and the money bag: a quadratic curve lifted
// over the rail, ending exactly on the target, after which the flier lingers a moment and goes.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

class ArcFlight {
public:
    // The curve's control point between start and end.
    static eng::Vec3 ControlPoint(eng::Vec3 start, eng::Vec3 end);
    // Moves flier along its flight after elapsed (already advanced by the caller) of duration.
    // Returns true when the flight ended this call: the flier then sits on end and is destroyed shortly.
    static bool Advance(eng::GameObject& flier, eng::Vec3 start, eng::Vec3 control, eng::Vec3 end, float elapsed,
                        float duration);
};
