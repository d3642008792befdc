#pragma once
// SDL input events into the devices of the current engine context (the same devices tests
// feed): keys into the Keyboard, the mouse and the first finger into the Pointer, every
// finger into the Touchscreen count.
#include <SDL.h>

#include "engine/core/Math.h"

namespace eng {

// How window coordinates map onto the game's frame.
struct FrameMapping {
    Vec2 windowSize{1, 1};   // SDL window coordinates (points)
    Vec2 outputSize{1, 1};   // drawable pixels (larger on high-DPI screens)
    SDL_Rect frame{0, 0, 1, 1};  // the letterboxed frame within the output
    // Window point to frame pixels, origin bottom-left.
    Vec2 ToFrame(Vec2 windowPoint) const;
};

// Key names as the Keyboard knows them ("a", "space", "upArrow", ...); nullptr for keys the
// game has no name for. Keys are by position on the keyboard, not by what the layout prints.
const char* KeyName(SDL_Scancode scancode);

class SdlInput {
public:
    // True when the event was an input event and went to a device.
    bool Handle(const SDL_Event& event, const FrameMapping& mapping);
    // The window lost focus: nothing stays held.
    void ReleaseAll();

private:
    bool hasPrimaryFinger_ = false;
    SDL_FingerID primaryFinger_ = 0;
};

}  // namespace eng
