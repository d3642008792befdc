#pragma once
// The in-game HUD. For now only the two calls the hook launcher makes.
#include "engine/core/Component.h"

class UIInGameButton : public eng::Component {
public:
    void DisbaleFishingButton();
    void EnableFishingButton();
    bool WantsUpdates() const override { return false; }
};
