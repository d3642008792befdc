#pragma once
// Breathes: scales its object to scaleTo and back, without end, from its first frame on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

class OnLoopScale : public eng::Component {
public:
    OnLoopScale() = default;
    OnLoopScale(const OnLoopScale& other) : eng::Component(other), duration(other.duration), scaleTo(other.scaleTo) {}

    float duration = 1;  // seconds one way
    eng::Vec3 scaleTo{1.2f, 1.2f, 1.2f};

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::TweenHandle tween_;
};
