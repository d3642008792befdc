#pragma once
// Which axes a screen joystick moves along.
namespace OnScreenInput {

enum class EJoyStickDir { VerticalAndHorizontal = 0, Vertical = 1, Horizontal = 2 };

}  // namespace OnScreenInput
