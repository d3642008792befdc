#pragma once
// The material effects the renderer knows, drawn as geometry over a rectangle of the frame.
//
// "CircleWipe": covers the rectangle in the material's colour except inside a circle.
//   _Progress     0 covers everything, 1 leaves the whole rectangle clear
//   _CenterPoint  the circle's centre as a fraction of the rectangle (default 0.5, 0.5)
//   _AspectRatio  width / height used to keep the circle round (default: the rectangle's)
// At _Progress 1 the radius reaches the farthest corner.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace eng {

class DrawContext;

namespace MaterialEffects {
inline constexpr const char* kCircleWipe = "CircleWipe";

// False (and nothing drawn) when the effect is not one of the above.
bool Draw(DrawContext& context, const Material& material, Rect rect, Color color);
}  // namespace MaterialEffects

}  // namespace eng
