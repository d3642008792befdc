#pragma once
// Entries played all at once: the group lasts as long as its longest entry.
#include <string>
#include <vector>

#include "game/animation/AnimationGroupEntry.h"
#include "game/animation/IAnimationGroup.h"

class ConcurrentAnimationGroup : public IAnimationGroup {
public:
    std::string AnimationGroupName;
    std::vector<AnimationGroupEntry> animations;

    // Entries without a length (-1) count as 0; an empty group is 0 long.
    float getAnimationLength() const override;
};
