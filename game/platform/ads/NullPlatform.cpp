/*
 * Warns on the first dropped request, stays quiet afterwards, and answers false each time.
 */
#include "game/platform/ads/NullPlatform.h"

#include "engine/core/Log.h"

namespace Quillmere {

bool NullPlatform::Drop() {
    if (!logged_) eng::Log::Warning("No advertising bridge yet: host requests are dropped until one is chosen");
    logged_ = true;
    return false;
}

}  // namespace Quillmere
