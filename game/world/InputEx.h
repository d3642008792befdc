#pragma once
// Lets any object reach the shared controls: InputEx::GetInput(*this).
#include "game/core/InputManager.h"

class InputEx {
public:
    template <class T>
    static ::InputControls& GetInput(const T& /*self*/) {
        return InputManager::InputControls();
    }
};
