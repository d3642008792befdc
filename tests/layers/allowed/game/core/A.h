#pragma once
#include "game/core/B.h"
