#pragma once
// Sending one pointer event to the handlers of an object, as the event system does; also for
// code that drives widgets itself (an on-screen control finishing its own press).
//
//     ExecuteEvents::Execute<IPointerUpHandler>(go, data);        // handlers on go only
//     ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(go, data);  // go or its nearest ancestor that handles it
//
// Only components that are active and enabled receive events.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui::ExecuteEvents {

inline void Send(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
inline void Send(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
inline void Send(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
inline void Send(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
inline void Send(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
inline void Send(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }
inline void Send(ISelectHandler& h, PointerEventData& d) { h.OnSelect(d); }
inline void Send(IDeselectHandler& h, PointerEventData& d) { h.OnDeselect(d); }

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// go itself or its nearest ancestor with a handler of that kind; null when none has one.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls every handler of that kind on go. True when there was one.
template <class H>
bool Execute(GameObject* go, PointerEventData& data) {
    if (!go) return false;
    // Handlers may add or remove components: walk a list taken first.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (const auto& ref : handlers)
        if (Component* c = ref.Get()) Send(*dynamic_cast<H*>(c), data);
    return !handlers.empty();
}

// Sends to GetEventHandler<H>(go); returns the object that handled it, or null.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, data);
    return target;
}

}  // namespace eng::ui::ExecuteEvents
