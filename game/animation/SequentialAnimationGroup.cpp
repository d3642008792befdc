/*
 * Adds up the lengths of entries that play in turn, leaving out those with no handler.
 */
#include "game/animation/SequentialAnimationGroup.h"

#include "engine/core/Log.h"

float SequentialAnimationGroup::getAnimationLength() const {
    float total = 0;
    for (const auto& entry : animations) {
        if (!entry.animationHandler) {
            eng::Log::Warning("Animation group \"{}\": entry \"{}\" has no animation handler", AnimationGroupName,
                              entry.animationName);
            continue;
        }
        const float length = entry.animationHandler->getAnimationLength(entry.animationName);
        // Lengths of 0.5, -1 and 0.8 give 1.3, not 0.3.
        if (length > 0) total += length;
    }
    return total;
}
