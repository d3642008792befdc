#pragma once
// Shortcuts to the input service of the current engine context.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class InputControl;
class InputSystemService;

namespace InputSystem {
InputSystemService& service();

// What on-screen widgets do: write a value to the control at a path, as a source of its own
// beside the device. Writing 1 to "<Keyboard>/a" presses A for every reader until 0 is
// written; a key held on the keyboard meanwhile stays held. False (logged) for a malformed
// path or an unknown key.
bool SetControlValue(std::string_view path, float value);
bool SetControlValue(std::string_view path, Vec2 value);

InputControl* FindControl(std::string_view path);  // nullptr when there is no such control
}  // namespace InputSystem

}  // namespace eng
