#pragma once
// Plays every entry of a named group at once; the group lasts as long as its longest entry.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/animation/AnimationHandler.h"
#include "game/animation/ConcurrentAnimationGroup.h"

class ConcurrentAnimationHandler : public AnimationHandler {
public:
    bool LiveTestingEnabled = false;  // lengths computed at every query, for tuning in play
    std::vector<ConcurrentAnimationGroup> concurrentAnimationGroups;
    std::optional<std::unordered_map<std::string, float>> allConcurrentAnimationGroupLengths;

    void Start() override;

    void playAnimation(const std::string& name) override;
    float getAnimationLength(const std::string& name) override;
    void stopAllAnimations() override;

private:
    const ConcurrentAnimationGroup* FindGroup(const std::string& name) const;
    void BuildGroupTable();
};
