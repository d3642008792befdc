/*
 * Fires onClick for a primary-button click while the button is enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace eng::ui {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng::ui
