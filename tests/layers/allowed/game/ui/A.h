#pragma once
#include "game/core/A.h"
#include "game/ui/B.h"
