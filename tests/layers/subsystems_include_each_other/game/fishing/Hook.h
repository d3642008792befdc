#pragma once
#include "game/world/Key.h"
