/*
 * Switches the children of a holder so that at most one is active: all are turned off first, then
 * the one at the index is turned on if it exists.
 */
#include "game/platform/widgets/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace OrientationLayout {
bool Show(eng::Transform* holder, int index, bool& warned) {
    if (!holder) return false;
    const auto children = holder->children();
    for (eng::Transform* child : children) child->gameObject()->SetActive(false);
    // With three children 0 to 2 pass, while 3 or -1 ends here.
    if (index < 0 || index >= static_cast<int>(children.size())) {
        if (!warned)
            eng::Log::Warning("{} has no layout child {} for the orientation; all of them stay hidden",
                              holder->gameObject()->name(), index);
        warned = true;
        return false;
    }
    children[static_cast<size_t>(index)]->gameObject()->SetActive(true);
    return true;
}
}  // namespace OrientationLayout
