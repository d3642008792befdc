#pragma once
// Plays single clips on the animator of its own object. Clip lengths are read once, from the
// controller the animator has when the object wakes: a controller swapped in later (a skin)
// must use the same clip names.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/animation/AnimationHandler.h"

class EntityAnimationHandler : public AnimationHandler {
public:
    eng::Ref<eng::Animator> entityAnimator;
    // Clip name -> seconds; none until built.
    std::optional<std::unordered_map<std::string, float>> allAnimationClipsToLength;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void playAnimation(const std::string& name) override;
    float getAnimationLength(const std::string& name) override;
    void stopAllAnimations() override;

    void pauseAnimator();
    // Replays the current animation from its beginning on every layer.
    void resetCurrentAnimation();

private:
    void BuildLengthTable();
    bool HasController() const;
    void WarnMissing(const std::string& name) const;
};
