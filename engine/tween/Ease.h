#pragma once
// Easing curves for tweens, each going from 0 at t = 0 to exactly 1 at t = 1.
// OutQuad is the ease of every tween that is not given one.
namespace eng {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCirc };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);  // t is clamped to [0, 1]

}  // namespace eng
