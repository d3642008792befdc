#pragma once
#include "game/ui/hud/A.h"
#include "game/content/A.h"
