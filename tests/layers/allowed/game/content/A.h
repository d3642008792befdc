#pragma once
#include "game/world/A.h"
