/*
 * Copies each overriding state deeply and keeps empty slots as null, so a copied handler shares no
 * state objects.
 */
#include "game/animation/AnimationStateOverrideHandler.h"

AnimationStateOverrideHandler::AnimationStateOverrideHandler(const AnimationStateOverrideHandler& other)
    : eng::Component(other), Key(other.Key) {
    StatesToOverride.reserve(other.StatesToOverride.size());
    for (const auto& state : other.StatesToOverride) StatesToOverride.push_back(state ? state->DeepCopy() : nullptr);
}
