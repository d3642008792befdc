/*
 * Places a flier on a quadratic curve from the elapsed time alone, so a caller passes the same
 * start, control and end on each call until it gets true.
 */
#include "game/scaling/ArcFlight.h"

#include "engine/core/GameObject.h"

namespace {
// The curve rises half as far as its control point: at t = 0.5 it is 1 above the midpoint, not 2.
constexpr eng::Vec3 kArcLift{0, 2, 0};
constexpr float kLingerAfterLanding = 0.2f;

eng::Vec3 Bezier(eng::Vec3 a, eng::Vec3 control, eng::Vec3 b, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + control * (2.0f * t * u) + b * (t * t);
}
}  // namespace

eng::Vec3 ArcFlight::ControlPoint(eng::Vec3 start, eng::Vec3 end) { return (start + end) * 0.5f + kArcLift; }

bool ArcFlight::Advance(eng::GameObject& flier, eng::Vec3 start, eng::Vec3 control, eng::Vec3 end, float elapsed,
                        float duration) {
    // A duration of 0 or less lands the flier at once instead of dividing by zero.
    const float t = eng::Mathf::Clamp01(duration > 0 ? elapsed / duration : 1.0f);
    if (t < 1.0f) {
        flier.transform()->SetPosition(Bezier(start, control, end, t));
        return false;
    }
    flier.transform()->SetPosition(end);
    eng::Destroy(&flier, kLingerAfterLanding);
    return true;
}
