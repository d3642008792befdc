/*
 * Builds the controls on the first call and enables them then; later calls return the same object
 * as it stands.
 */
#include "game/core/InputManager.h"

std::unique_ptr<::InputControls> InputManager::inputControls;

::InputControls& InputManager::InputControls() {
    if (!inputControls) {
        inputControls = std::make_unique<::InputControls>();
        inputControls->Enable();
    }
    return *inputControls;
}

void InputManager::Enable() { InputControls().Enable(); }

void InputManager::Disable() { InputControls().Disable(); }
