#pragma once
// The play-time check closes the game: the day's allowance is used up (IsOnlineTimeup) or play
// is not allowed at this hour.
#include <string>

#include "game/platform/pools/GlobalEventArgs.h"

namespace Quillmere {

class VerifiedQuitGameArgs : public TypedEventArgs<VerifiedQuitGameArgs> {
public:
    void Clear() override {
        IsOnlineTimeup = false;
        Tips.clear();
    }

    bool IsOnlineTimeup = false;
    std::string Tips;
};

}  // namespace Quillmere
