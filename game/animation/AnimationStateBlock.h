#pragma once
// One step of an animation state: play one animation of a handler for its length, until an
// interrupt condition holds, or (playTillInterrupt) only until the interrupt.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "game/animation/AnimationHandler.h"
#include "game/animation/ConditionNameValuePair.h"

class AnimationStateBlock {
public:
    // Its name is what the handler is asked to play (a clip, or a group of the handler).
    std::shared_ptr<const eng::AnimationClip> animation;
    eng::Ref<AnimationHandler> animationHandler;  // none: the master's default handler
    bool playTillInterrupt = false;
    ConditionNameValuePair interruptCondition;
    float timeTillComplete = 0;  // seconds left

    // The clip's name; "" without a clip.
    std::string name() const;

    // False when the block cannot start: no clip (or one without a name) or no handler.
    bool StartAnimation();
    // Counts the frame's time off and asks the handler to play while time is left.
    void Update();
    void StopAnimation();
    bool IsComplete() const { return timeTillComplete <= 0; }
};
