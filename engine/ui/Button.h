#pragma once
// A widget that does something when clicked (pressed and released on it) while interactable.
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace eng::ui
