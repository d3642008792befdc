#pragma once
// A state of an animator controller: the clip it shows and whether it starts over at its end
// (a state that does not loop holds its last pose).
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace eng {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // none: the state shows nothing
    bool loop = true;
};

}  // namespace eng
