#pragma once
#include "game/ui/A.h"
#include "game/world/A.h"
