#pragma once
#include "game/wiring/A.h"
