#pragma once
#include "game/world/MainMenu.h"
#include "game/wiring/GameSession.h"
