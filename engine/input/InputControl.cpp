#include "engine/input/InputControl.h"

namespace eng {

InputControl::InputControl(std::string path) : path_(std::move(path)) {}

Vec2 InputControl::Combined() const {
    // Magnitudes compete, not components: a stick pushed by a widget is not averaged with a
    // resting device stick.
    return onScreen_.sqrMagnitude() > device_.sqrMagnitude() ? onScreen_ : device_;
}

void InputControl::Write(InputSource source, float value) { Write(source, Vec2{value, 0.0f}); }

void InputControl::Write(InputSource source, Vec2 value) {
    bool wasDown = liveDown();
    (source == InputSource::Device ? device_ : onScreen_) = value;
    bool down = liveDown();
    if (!wasDown && down) pressLatch_ = true;
    if (wasDown && !down) releaseLatch_ = true;
}

void InputControl::Sample() {
    vector_ = Combined();
    value_ = vector_.y == 0.0f ? vector_.x : vector_.magnitude();
    pressed_ = Magnitude(vector_) >= kPressPoint;
    pressedThisFrame_ = pressLatch_;
    releasedThisFrame_ = releaseLatch_;
    pressLatch_ = releaseLatch_ = false;
}

}  // namespace eng
