#pragma once
#include "game/fishing/Hook.h"
