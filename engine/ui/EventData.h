#pragma once
// What the event system hands to pointer handlers.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace eng::ui {

// The object under a screen point: a widget of a canvas, or a 2D collider of the world.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Component> hit;         // the graphic or the collider that was hit
    Ref<Camera> eventCamera;    // maps screen points onto what was hit; null for overlay canvases
    Vec2 screenPosition;
    Vec2 worldPosition;         // the screen point in the world of what was hit
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (the mouse or the primary finger). Handlers may keep a copy, for instance to
// finish a press themselves later; its Refs read null once their objects are gone.
struct PointerEventData {
    Vec2 position;       // frame pixels, origin bottom-left
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the current press began
    int button = 0;      // 0: the primary button or finger
    int pointerId = 0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // took the press: the down handler, or else the click handler
    Ref<GameObject> rawPointerPress;  // what was under the pointer at the press
    Ref<GameObject> pointerDrag;      // the drag handler found at the press

    bool eligibleForClick = false;  // cleared when a drag takes over the press
    bool dragging = false;
    float clickTime = 0;  // unscaled time of the press
    bool used = false;

    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    void Use() { used = true; }
};

}  // namespace eng::ui
