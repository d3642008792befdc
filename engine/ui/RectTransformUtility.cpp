/*
 * Converts points between the screen, world space and a widget's local space, and tests whether a
 * screen point lies on a widget. Each conversion first picks a camera from the widget's canvas, or
 * none where world space already is the screen. The local conversion builds on the world one and
 * the hit test on the local one, so a null rect fails at the first step and the failure passes up.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {

// The camera between the screen and rect's world, or null when world space is the screen.
const Camera* CameraFor(const RectTransform* rect, const Camera* given) {
    const Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>();
    // Comes before the look at given, so a camera handed in by the caller cannot project points
    // that are pixels already.
    if (canvas && canvas->isScreenSpace()) return nullptr;
    if (given) return given;
    if (canvas && canvas->eventCamera()) return canvas->eventCamera();
    return Camera::main();
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& worldPoint) {
    if (!rect) return false;
    const Camera* via = CameraFor(rect, camera);
    // Without a camera, screen point (300, 200) is world point (300, 200).
    worldPoint = via ? via->ScreenToWorldPoint(screenPoint) : screenPoint;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    Vec2 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // Tested in local space, where the rectangle is upright, so a rotated widget is hit by its
    // true shape and not by its bounding box.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, Vec2 worldPoint, const Camera* camera) {
    // There is no failure result here: a null rect gives the point back unchanged.
    if (!rect) return worldPoint;
    const Camera* via = CameraFor(rect, camera);
    return via ? via->WorldToScreenPoint(worldPoint) : worldPoint;
}

}  // namespace eng::ui
