#pragma once
// Screen points against widget rectangles. Screen points are frame pixels, origin bottom-left.
//
// For a widget on a screen-space canvas, world space is frame pixels, so the camera argument
// is not needed and not used (pass the event's camera or null alike). For a widget on a
// world-space canvas, or outside any canvas, the point goes through camera, or without one
// through the canvas's camera, or the main camera.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

namespace eng::ui {

class RectTransform;

namespace RectTransformUtility {

// The point in rect's local space (the space of rect->rect()). False when rect is null.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint);
// The point in world space, on the plane of rect. False when rect is null.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint, const Camera* camera = nullptr);
// A world point of the widget's space on the screen.
Vec2 WorldToScreenPoint(const RectTransform* rect, Vec2 worldPoint, const Camera* camera = nullptr);

}  // namespace RectTransformUtility

}  // namespace eng::ui
