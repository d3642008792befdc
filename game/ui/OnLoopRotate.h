#pragma once
// Spins its object about the view axis, one turn per duration, from its first frame on.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"

class OnLoopRotate : public eng::Component {
public:
    float duration = 8;  // seconds per turn
    eng::RotateMode rotateMode = eng::RotateMode::FullTurn;
    eng::Ease easeType = eng::Ease::Linear;
    int loops = -1;  // -1: forever

    void Start() override;
    // Stops the spin where it is.
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
};
