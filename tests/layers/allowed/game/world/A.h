#pragma once
#include "game/ui/A.h"
#include "game/core/A.h"
