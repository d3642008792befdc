#pragma once
// The mouse (or the primary finger, as the backend reports it). Position in pixels with the
// origin at the bottom-left of the screen, like screen space. Sampled once per frame.
#include "engine/core/Math.h"
#include "engine/input/InputControl.h"

namespace eng {

class Pointer {
public:
    Pointer() : press_("<Pointer>/press") {}
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    static Pointer& current();  // of the current engine context

    Vec2 position() const { return position_; }
    Vec2 delta() const { return delta_; }  // movement since the previous frame
    const InputControl& press() const { return press_; }
    InputControl& press() { return press_; }
    bool isPressed() const { return press_.isPressed(); }
    bool wasPressedThisFrame() const { return press_.wasPressedThisFrame(); }
    bool wasReleasedThisFrame() const { return press_.wasReleasedThisFrame(); }

    // Fed by the backend or a test.
    void SetPosition(Vec2 pixels) { livePosition_ = pixels; }
    void SetPressed(bool down) { press_.Write(InputSource::Device, down ? 1.0f : 0.0f); }

    void Sample();  // once per frame, by the input service

private:
    InputControl press_;
    Vec2 livePosition_;
    Vec2 position_;
    Vec2 delta_;
    bool sampledOnce_ = false;
};

}  // namespace eng
