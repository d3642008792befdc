#pragma once
// The pointer-speed meter of the scaling scene. It reports the peak speed of the last 0.2 s,
// so a quick flick still counts as fast when the knife meets a scale a frame later. Speeds are
// in pixels of the 540 x 960 frame the board is laid out for: the camera shows the same height
// of the board in any window, so the same stroke reads the same in a small or a big window.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MouseSpeed : public eng::Component {
public:
    static constexpr float kReferenceHeight = 960.0f;  // the frame speeds are measured in

    eng::Vec3 mouseDelta;          // pointer movement in the last frame, window pixels
    eng::Vec3 lastMousePosition;   // pointer position in the previous frame
    float mouseSpeed = 0;          // reported speed, reference pixels per second
    float maxSpeed = 0;            // the held peak
    float timeToReset = 0.2f;      // how long a peak is held
    float dropTimer = 0.2f;        // what is left of the hold

    float GetMouseSpeed() const { return mouseSpeed; }
    bool IsMovingLeftToRight() const { return mouseDelta.x >= 0; }

    void Start() override;
    void Update() override;
};
