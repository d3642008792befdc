#pragma once
// Registration with the multi-touch guard, for the controls and for press effects that must
// be undone when their finger is lost.
#include "game/core/MutiTouchController.h"

namespace OnScreenInput::MutiTouchEX {

inline void Push(IPointerRelease* pointerRelease) { MutiTouchController::Push(pointerRelease); }

}  // namespace OnScreenInput::MutiTouchEX
