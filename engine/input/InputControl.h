#pragma once
// One control of a device (a key, the pointer's press, a virtual stick). It keeps the values of
// its two sources apart: the device itself (the backend or a test) and on-screen widgets that
// write to its path. Readers see the stronger of the two, sampled once per frame, so a finger
// lifted from an on-screen button does not release a key that is still held.
#include <string>

#include "engine/core/Math.h"

namespace eng {

enum class InputSource { Device, OnScreen };

class InputControl {
public:
    static constexpr float kPressPoint = 0.5f;

    explicit InputControl(std::string path = {});

    const std::string& path() const { return path_; }

    // As sampled at the start of this frame.
    float value() const { return value_; }
    Vec2 vector() const { return vector_; }
    bool isPressed() const { return pressed_; }
    bool wasPressedThisFrame() const { return pressedThisFrame_; }
    bool wasReleasedThisFrame() const { return releasedThisFrame_; }

    // Fed at any time; seen from the next sample on. A press and a release fed between two
    // samples still show as a press (and a release) in the next frame.
    void Write(InputSource source, float value);
    void Write(InputSource source, Vec2 value);
    void Release(InputSource source) { Write(source, 0.0f); }
    bool liveDown() const { return Magnitude(Combined()) >= kPressPoint; }

    void Sample();  // once per frame, by the input service

private:
    static float Magnitude(Vec2 v) { return v.magnitude(); }
    Vec2 Combined() const;

    std::string path_;
    Vec2 device_;
    Vec2 onScreen_;
    bool pressLatch_ = false;
    bool releaseLatch_ = false;
    float value_ = 0;
    Vec2 vector_;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

}  // namespace eng
