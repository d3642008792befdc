#pragma once
#include "game/ui/UIBase.h"
#include "game/ui/hud/UIInGameButton.h"
