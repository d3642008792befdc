#pragma once
// Plays the entries of a named group one after another, each after the lengths of those before
// it (in real time); the group lasts as long as their lengths together.
//
// A state block asks for its animation every frame. A request for the group that is already
// playing is therefore taken as "go on", not as a new start: only stopAllAnimations (or the
// object being switched off, which ends the pending plays) lets the same group start again.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/animation/AnimationHandler.h"
#include "game/animation/SequentialAnimationGroup.h"

class SequentialAnimationHandler : public AnimationHandler {
public:
    bool LiveTestingEnabled = false;  // lengths computed at every query, for tuning in play
    std::vector<SequentialAnimationGroup> sequentialAnimationGroups;
    std::optional<std::unordered_map<std::string, float>> allSequentialAnimationGroupLengths;

    void Start() override;
    void OnDisable() override;

    void playAnimation(const std::string& name) override;
    float getAnimationLength(const std::string& name) override;
    void stopAllAnimations() override;

private:
    const SequentialAnimationGroup* FindGroup(const std::string& name) const;
    void BuildGroupTable();

    bool playing = false;  // a set of plays for currentAnimation is under way
};
