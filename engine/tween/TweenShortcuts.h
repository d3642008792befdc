#pragma once
// Ready-made tweens of transforms and cameras; the tween's target is the component, so
// Tweens::Kill(transform) stops them. A null component logs an error and gives an empty
// handle. Rotations are about z, in degrees.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Transform;
class Camera;

enum class RotateMode {
    Fast,      // the short way round; a relative turn of 360 does not move
    FullTurn,  // the angle as given: a relative 360 is one whole turn, 720 two
};

namespace Tweens {

TweenHandle Move(Transform* t, Vec3 end, float duration);  // world position
TweenHandle MoveX(Transform* t, float end, float duration);
TweenHandle MoveY(Transform* t, float end, float duration);
TweenHandle LocalMove(Transform* t, Vec3 end, float duration);
TweenHandle Scale(Transform* t, float end, float duration);  // local scale, all axes
TweenHandle Scale(Transform* t, Vec3 end, float duration);
TweenHandle ScaleX(Transform* t, float end, float duration);
TweenHandle Rotate(Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);  // world
TweenHandle LocalRotate(Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle OrthoSize(Camera* camera, float end, float duration);

}  // namespace Tweens

}  // namespace eng
