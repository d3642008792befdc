/*
 * Hands out event ids from one atomic counter, starting at 1.
 */
#include "game/platform/pools/GlobalEventArgs.h"

#include <atomic>

namespace Quillmere {

int GlobalEventArgs::NewEventId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

}  // namespace Quillmere
