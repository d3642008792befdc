#pragma once
#include "game/core/Fine.h"
#include "game/world/Map.h"
