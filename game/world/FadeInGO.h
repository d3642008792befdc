#pragma once
// A glow that pulses: every time its object is shown it starts from clear white and breathes
// between alpha 0 and 0.65, a second each way, for as long as it lives.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class FadeInGO : public eng::Component {
public:
    FadeInGO() = default;
    // A copy pulses on its own: it does not take over the original's loop.
    FadeInGO(const FadeInGO& other) : eng::Component(other) {}

    static constexpr float kPeakAlpha = 0.65f;
    static constexpr float kSeconds = 1.0f;

    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::TweenHandle pulse_;  // the running loop, replaced on every showing
};
