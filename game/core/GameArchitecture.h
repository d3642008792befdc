#pragma once
// The game's one container of models, the save system, commands and events. Built on first
// use of Interface() from anywhere, and kept for the rest of the program.
#include "engine/arch/Architecture.h"

class GameArchitecture : public eng::arch::Architecture<GameArchitecture> {
protected:
    void Init() override;
};
