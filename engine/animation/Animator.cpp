/*
 * Keeps the clock of one current state and has that state's clip pose the game object. The state
 * is held by name and looked up in the controller whenever it is needed, which lets it carry over
 * when the controller is swapped. A state is started through Enter, which sets name and time
 * together and poses at once; Update then advances the time and poses again. The time is in
 * seconds and is not wrapped at the clip's length, so it is passed to Sample together with the
 * loop flag.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

float ClipLength(const AnimatorState& state) { return state.motion ? state.motion->length() : 0.0f; }

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    // Read while the old controller is still in place, because the old clip's length is needed. At
    // 1.5 s of a 2 s clip this is 0.75, so a 4 s clip in the new controller goes on at 3 s.
    const float normalized = currentNormalizedTime();
    controller_ = std::move(controller);
    if (!controller_) {
        state_.clear();
        time_ = 0;
        return;
    }
    if (const AnimatorState* same = state_.empty() ? nullptr : controller_->FindState(state_)) {
        Enter(*same, normalized * ClipLength(*same));
        return;
    }
    EnterDefault();
}

void Animator::Play(const std::string& stateName) {
    if (!controller_) {
        Log::Warning("Animator on \"{}\" has no controller to play \"{}\" with", name(), stateName);
        return;
    }
    const AnimatorState* state = controller_->FindState(stateName);
    if (!state) {
        Log::Warning("Animator on \"{}\": state \"{}\" not found in {}", name(), stateName, controller_->ToString());
        return;
    }
    if (state_ == stateName) return;
    Enter(*state, 0.0f);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator on \"{}\" has no controller to play \"{}\" with", name(), stateName);
        return;
    }
    if (layer < -1 || layer >= layerCount()) {
        Log::Warning("Animator on \"{}\": no layer {} to play \"{}\" on", name(), layer, stateName);
        return;
    }
    const AnimatorState* state = controller_->FindState(stateName);
    if (!state) {
        Log::Warning("Animator on \"{}\": state \"{}\" not found in {}", name(), stateName, controller_->ToString());
        return;
    }
    // NaN, infinite and negative positions become the beginning. Values above 1 are kept: 2.25 on
    // a 2 s clip enters at 4.5 s.
    const float t = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0.0f;
    Enter(*state, t * ClipLength(*state));
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->FindState(stateName);
}

float Animator::currentNormalizedTime() const {
    const AnimatorState* state = CurrentState();
    if (!state) return 0.0f;
    const float length = ClipLength(*state);
    return length > 0 ? time_ / length : 0.0f;
}

void Animator::Update() {
    if (!controller_) return;
    if (state_.empty()) {
        EnterDefault();
        // Without this return a state entered just now would also be advanced by this frame's
        // deltaTime.
        return;
    }
    const float next = time_ + Time::deltaTime() * speed;
    // A bad speed (NaN, infinite) must not poison the clock; playing backwards stops at the start.
    if (std::isfinite(next)) time_ = next > 0 ? next : 0.0f;
    Pose(false);
}

const AnimatorState* Animator::CurrentState() const {
    if (!controller_ || state_.empty()) return nullptr;
    return controller_->FindState(state_);
}

void Animator::Enter(const AnimatorState& state, float seconds) {
    // Pose finds the state through state_, so name and time must both be set before it runs.
    state_ = state.name;
    time_ = seconds;
    Pose(true);
}

void Animator::EnterDefault() {
    // Cleared first, so a controller with no states leaves the animator with no state and time 0.
    state_.clear();
    time_ = 0;
    if (const AnimatorState* state = controller_ ? controller_->defaultState() : nullptr) Enter(*state, 0.0f);
}

void Animator::Pose(bool reportMissing) {
    const AnimatorState* state = CurrentState();
    if (!state || !state->motion) return;
    state->motion->Sample(gameObject(), time_, state->loop, reportMissing);
}

}  // namespace eng
