#pragma once
// What the blocks of an animation state master ask to play, measure and stop animations by
// name: single clips on an animator, or named groups of other handlers' animations.
#include <string>

#include "engine/core/Component.h"

class AnimationHandler : public eng::Component {
public:
    virtual void playAnimation(const std::string& name) = 0;
    // Seconds; -1 when this handler has no such animation.
    virtual float getAnimationLength(const std::string& name) = 0;
    virtual void stopAllAnimations() = 0;

    // The name last played (for group handlers, the group); empty once an entity handler stops.
    const std::string& getCurrentAnimation() const { return currentAnimation; }

protected:
    std::string currentAnimation;
};
