/*
 * Times one animation: StartAnimation sets the seconds left, Update counts them down and keeps
 * asking the handler to play, and StopAnimation clears them.
 */
#include "game/animation/AnimationStateBlock.h"

#include <limits>

#include "engine/core/Time.h"

std::string AnimationStateBlock::name() const { return animation ? animation->name : std::string(); }

bool AnimationStateBlock::StartAnimation() {
    if (!animation || animation->name.empty() || !animationHandler) return false;
    // A length of -1, for an animation the handler lacks, still counts as a start, but the block
    // is complete at once and plays nothing.
    timeTillComplete = playTillInterrupt ? std::numeric_limits<float>::max()
                                         : animationHandler->getAnimationLength(animation->name);
    return true;
}

void AnimationStateBlock::Update() {
    if (!playTillInterrupt && timeTillComplete > 0) timeTillComplete -= eng::Time::deltaTime();
    if (timeTillComplete > 0 && animationHandler && animation) animationHandler->playAnimation(animation->name);
}

void AnimationStateBlock::StopAnimation() {
    if (animationHandler) animationHandler->stopAllAnimations();
    timeTillComplete = 0;
}
