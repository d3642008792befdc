#pragma once
#include "game/core/Events.h"
#include "game/progression/ShopManager.h"
