#pragma once
// The first play-time answer of a run: how many minutes are left today.
#include "game/platform/pools/GlobalEventArgs.h"

namespace Quillmere {

class VerifiedTipsArgs : public TypedEventArgs<VerifiedTipsArgs> {
public:
    void Clear() override {
        LeftTime = 0;
        IsHoliday = false;
    }

    int LeftTime = 0;  // minutes
    bool IsHoliday = false;
};

}  // namespace Quillmere
