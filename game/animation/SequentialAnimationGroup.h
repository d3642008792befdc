#pragma once
// Entries played one after another: the group lasts as long as their lengths together.
#include <string>
#include <vector>

#include "game/animation/AnimationGroupEntry.h"
#include "game/animation/IAnimationGroup.h"

class SequentialAnimationGroup : public IAnimationGroup {
public:
    std::string AnimationGroupName;
    std::vector<AnimationGroupEntry> animations;

    // Only lengths above 0 count.
    float getAnimationLength() const override;
};
