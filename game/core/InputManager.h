#pragma once
// Hands out the one InputControls of the run, created and switched on by the first reader
// that asks. The component itself holds nothing; scene data may place it to switch the
// controls on or off.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/InputControls.h"

class InputManager : public eng::Component {
public:
    static std::unique_ptr<::InputControls> inputControls;

    // Never replaced, disabled or disposed by the game; lives across scene loads.
    static ::InputControls& InputControls();

    void Enable();
    void Disable();

    bool WantsUpdates() const override { return false; }
};
