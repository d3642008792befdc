#pragma once
// One member of an animation group: an animation of another handler.
#include <string>

#include "engine/core/Object.h"
#include "game/animation/AnimationHandler.h"

struct AnimationGroupEntry {
    std::string animationName;
    eng::Ref<AnimationHandler> animationHandler;
};
