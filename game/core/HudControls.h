#pragma once
// What the title, the older shop menu and the hook launcher ask of the hub's HUD
// (UIInGameButton, which stands above them and shows their state).
#include "engine/core/Component.h"

class HudControls : public eng::Component {
public:
    // Shows the HUD with its shop and exit buttons usable.
    virtual void EnableMenu() = 0;
    // Every frame the hook is out: the HUD shows, the shop cannot be opened.
    virtual void DisbaleFishingButton() = 0;
    // The hook is back.
    virtual void EnableFishingButton() = 0;
};
