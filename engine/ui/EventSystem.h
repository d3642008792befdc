#pragma once
// Routes the pointer to widgets, and through them to the world: one per scene, found with
// EventSystem::current(). Each frame, before any Update, it looks at the pointer device and
// sends, to the topmost object under the pointer (or the nearest ancestor that handles it):
//
// - pointer down at a press; the object that took it is the press target (the down
//   handler, or else the nearest click handler);
// - pointer up to the press target at the release, then click when the release lands on the
//   same click handler the press found;
// - begin drag once the pointer has moved pixelDragThreshold from the press, drag on every
//   frame it moves, end drag at the release, all to the drag handler found at the press. A
//   drag that is not the press target's own takes the press over: the target gets its
//   pointer up and no click.
//
// A release and a new press that arrive within one frame end the first press (pointer up,
// click) before the second begins; a press and release within one frame are a tap.
//
// Widgets are looked for first (draw layers from the front). When none is under the pointer
// and sendToColliders is set, the 2D colliders of the layers in eventMask are tried through
// the main camera, with the rules of the other Physics2D queries: triggers count only while
// Physics2D::queriesHitTriggers is set. Put a collider that follows the pointer (the knife)
// on a layer left out of the mask, or on the Ignore Raycast layer, so that it does not
// swallow the taps meant for what lies under it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventData.h"

namespace eng::ui {

class EventSystem : public Component {
public:
    EventSystem() = default;
    // A copy has the settings and none of the pointer state.
    EventSystem(const EventSystem& other)
        : Component(other),
          pixelDragThreshold(other.pixelDragThreshold),
          sendToColliders(other.sendToColliders),
          eventMask(other.eventMask) {}
    bool WantsUpdates() const override { return false; }

    static EventSystem* current();  // the first enabled one of the current engine context

    float pixelDragThreshold = 10;
    bool sendToColliders = true;
    int eventMask = Physics2D::DefaultRaycastLayers;

    // Whether the pointer is over a widget that takes pointer events (colliders do not count).
    bool IsPointerOverGameObject() const;
    // What the event system would hit at that point: a widget, else a collider if allowed.
    RaycastResult RaycastAt(Vec2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the previous object and selects go (null selects nothing).
    void SetSelectedGameObject(GameObject* go);

    const PointerEventData& pointerData() const { return data_; }

    // One pointer step; the UI service calls it in the pointer phase.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();
    void Drag();
    void Release();
    void RouteTextEdits();

    PointerEventData data_;
    bool pressActive_ = false;
    Ref<GameObject> selected_;
};

}  // namespace eng::ui
