#pragma once
// Plays the states of a controller on its object: each frame, in its own Update, the current
// state's clip time moves on by deltaTime x speed and the clip poses the object (sprite frame,
// transform keys). Play shows the new state's first pose at once, so whichever component asks
// in its Update, the frame shows what was asked.
//
// The controller is a shared asset and may be none: then nothing plays, currentStateName() is
// empty and Play is refused. A controller given to the animator starts it in the controller's
// default state until something else is asked for.
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    float speed = 1.0f;  // 0 freezes the pose

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // A new controller that has a state named like the current one goes on in that state at the
    // same normalised time (a skin swap keeps the walk cycle); otherwise it starts in its default
    // state. The same controller again changes nothing.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    int layerCount() const { return controller_ ? controller_->layerCount() : 0; }

    // Goes on where it is when stateName is already the current state; starts it from its
    // beginning otherwise.
    void Play(const std::string& stateName);
    // Starts stateName at normalizedTime (0 is the beginning), current or not. Layer -1 or 0.
    void Play(const std::string& stateName, int layer, float normalizedTime);

    bool HasState(const std::string& stateName) const;
    const std::string& currentStateName() const { return state_; }
    // Seconds into the state over its clip's length: 1 at the end of the first pass, above 1 for
    // later loops. 0 with no state or a clip of no length.
    float currentNormalizedTime() const;

    void Update() override;

private:
    const AnimatorState* CurrentState() const;
    void Enter(const AnimatorState& state, float seconds);
    void EnterDefault();
    void Pose(bool reportMissing);

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    float time_ = 0;  // seconds into the current state
};

}  // namespace eng
