#pragma once
// The scene build list: 0 the start scene, 1 "Hub World", 2 the scaling scene, each built by
// its content under its name.
#include "game/core/SceneNames.h"

namespace Scenes {

void RegisterBuildList();

}  // namespace Scenes
