#pragma once
// The shop panel's upgrade button: buys one level on the track of the open tab when the
// money suffices, then tells the game (equipment, boat model, panel refresh, toast).
#include "engine/arch/Architecture.h"

class ShopUpgradCommand : public eng::arch::AbstractCommand {
protected:
    void OnExecute() override;
};
