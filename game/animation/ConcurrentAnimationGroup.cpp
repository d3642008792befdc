/*
 * Measures a group whose entries start together, skipping those with no handler.
 */
#include "game/animation/ConcurrentAnimationGroup.h"

#include <algorithm>

#include "engine/core/Log.h"

float ConcurrentAnimationGroup::getAnimationLength() const {
    // Starting at 0 keeps a length of -1 from winning: 1.2, -1 and 0.8 give 1.2.
    float longest = 0;
    for (const auto& entry : animations) {
        if (!entry.animationHandler) {
            eng::Log::Warning("Animation group \"{}\": entry \"{}\" has no animation handler", AnimationGroupName,
                              entry.animationName);
            continue;
        }
        longest = std::max(longest, entry.animationHandler->getAnimationLength(entry.animationName));
    }
    return longest;
}
