#include "game/scaling/MouseSpeed.h"

#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"

namespace {
eng::Vec3 PointerPosition() { return eng::Vec3(eng::Pointer::current().position()); }

// Reference pixels per window pixel.
float ToReference() {
    const int height = eng::Screen::height();
    return height > 0 ? MouseSpeed::kReferenceHeight / static_cast<float>(height) : 1.0f;
}
}  // namespace

void MouseSpeed::Start() { lastMousePosition = PointerPosition(); }

void MouseSpeed::Update() {
    const eng::Vec3 position = PointerPosition();
    const float dt = eng::Time::deltaTime();
    if (dt <= 0) {
        // A paused frame has no speed to speak of; movement made during it is not a stroke.
        lastMousePosition = position;
        return;
    }
    mouseDelta = position - lastMousePosition;
    const float speed = mouseDelta.magnitude() * ToReference() / dt;
    if (speed > maxSpeed) {
        maxSpeed = speed;
        dropTimer = timeToReset;
    } else {
        dropTimer -= dt;
        if (dropTimer <= 0) {
            maxSpeed = speed;
            dropTimer = timeToReset;
        }
    }
    mouseSpeed = maxSpeed;
    lastMousePosition = position;
}
