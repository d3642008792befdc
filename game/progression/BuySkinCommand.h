#pragma once
// The skin panel's buy button: equips the picked skin when it is owned, otherwise buys it
// when the money suffices, and tells the game (equip, rebuild, toast).
#include "engine/arch/Architecture.h"

class BuySkinCommand : public eng::arch::AbstractCommand {
protected:
    void OnExecute() override;
};
