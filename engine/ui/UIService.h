#pragma once
// The widget state of one engine context: the enabled canvases and event systems. In the
// pointer phase (before Update) it lays the canvases out and lets the current event system
// dispatch the pointer; after LateUpdate it lays them out again for drawing.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng::ui {

class Canvas;
class EventSystem;

class UIService : public EngineService {
public:
    void OnPhase(LoopPhase phase) override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    std::vector<Canvas*> canvases() const;  // in the order they were enabled

    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    EventSystem* currentEventSystem() const;  // the first enabled one

    void UpdateLayouts();

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> layoutOrder_;  // reused by every layout pass
    std::vector<Ref<EventSystem>> eventSystems_;
};

}  // namespace eng::ui
