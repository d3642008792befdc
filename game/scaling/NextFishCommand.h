#pragma once
// Finishes the fish on the board once its head is off: it goes to the scaled store and the
// next fish comes.
#include "engine/arch/Architecture.h"

class NextFishCommand : public eng::arch::AbstractCommand {
protected:
    void OnExecute() override;
};
