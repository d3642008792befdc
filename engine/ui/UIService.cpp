/*
 * Drives the UI's part of the frame: it lays out the root canvases and lets the current event
 * system process input. Canvases and event systems are kept as references in the order they were
 * added, and entries that are gone are skipped.
 */
#include "engine/ui/UIService.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng::ui {

void UIService::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::Pointer) {
        // Layout goes first so that input is matched against current rectangles.
        UpdateLayouts();
        if (EventSystem* system = currentEventSystem()) system->Process();
    } else if (phase == LoopPhase::AfterLate) {
        // Lays out again to take in what changed since the Pointer phase.
        UpdateLayouts();
    }
}

void UIService::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.emplace_back(canvas);
}

void UIService::RemoveCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == canvas; });
}

std::vector<Canvas*> UIService::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_)
        if (Canvas* live = c.Get()) out.push_back(live);
    return out;
}

void UIService::AddEventSystem(EventSystem* system) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), system) == eventSystems_.end())
        eventSystems_.emplace_back(system);
}

void UIService::RemoveEventSystem(EventSystem* system) {
    std::erase_if(eventSystems_, [&](const Ref<EventSystem>& s) { return !s || s == system; });
}

EventSystem* UIService::currentEventSystem() const {
    // The earliest added live system is the current one; a later one takes over only when those
    // before it are gone or removed.
    for (const auto& s : eventSystems_)
        if (EventSystem* live = s.Get()) return live;
    return nullptr;
}

void UIService::UpdateLayouts() {
    // Taken apart from the list first: a pass may enable or disable canvases.
    std::vector<Canvas*> order = std::move(layoutOrder_);
    // Drops last pass's pointers but keeps the buffer's capacity, so a steady number of canvases
    // needs no new allocation.
    order.clear();
    for (const auto& c : canvases_)
        if (Canvas* live = c.Get()) order.push_back(live);
    for (Canvas* c : order)
        if (c->isRootCanvas()) c->UpdateLayout();
    // Hands the buffer back for the next pass.
    layoutOrder_ = std::move(order);
}

}  // namespace eng::ui
