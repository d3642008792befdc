#pragma once
// Finding what lies under a screen point, topmost first, as the event system does.
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace eng::ui::Raycasting {

// The topmost widget graphic under the point: draw layers from the front, within a layer
// the last drawn first. Only enabled raycast targets count, and none below a canvas group
// that does not block raycasts.
RaycastResult Graphics(Vec2 screenPoint);

// A 2D collider of the given layers under the point, seen through the main camera. Where
// several overlap, the one whose object's renderer draws in front wins.
RaycastResult Colliders(Vec2 screenPoint, int layerMask);

}  // namespace eng::ui::Raycasting
