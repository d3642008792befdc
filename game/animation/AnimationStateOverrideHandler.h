#pragma once
// States that replace the master's states of the same names while the handler is assigned
// (under its Key). A copied scene object gets states and blocks of its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/animation/AnimationState.h"

class AnimationStateOverrideHandler : public eng::Component {
public:
    AnimationStateOverrideHandler() = default;
    AnimationStateOverrideHandler(const AnimationStateOverrideHandler& other);

    std::string Key;
    std::vector<std::shared_ptr<AnimationState>> StatesToOverride;

    bool WantsUpdates() const override { return false; }
};
