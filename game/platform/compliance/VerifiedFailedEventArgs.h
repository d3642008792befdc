#pragma once
// A kit event of the real-name check; it carries no data.
#include "game/platform/pools/GlobalEventArgs.h"

namespace Quillmere {

class VerifiedFailedEventArgs : public TypedEventArgs<VerifiedFailedEventArgs> {
public:
    void Clear() override {}
};

}  // namespace Quillmere
