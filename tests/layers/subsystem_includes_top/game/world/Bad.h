#pragma once
#include "game/fishing/HookLauncher.h"
#include "game/content/Scenes.h"
