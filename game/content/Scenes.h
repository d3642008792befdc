#pragma once
// The scene build list: 0 the start scene, 1 "Hub World", 2 the scaling scene, each built by
// its content under its name.
#include "game/core/SceneNames.h"

namespace Scenes {

// The widest frame the game is drawn in: 9 x 16, a phone held upright.
inline constexpr float kWidestAspect = 9.0f / 16.0f;

// Registers the three scenes, and the game's widest frame with eng::Screen.
void RegisterBuildList();

}  // namespace Scenes
