#pragma once
// The names of the game's scenes, in build order: 0 the start scene, 1 "Hub World", 2 the
// scaling scene. game/content/Scenes.h builds them under these names.
namespace Scenes {

inline constexpr const char* kStart = "Start";
inline constexpr const char* kHub = "Hub World";
inline constexpr const char* kScaling = "Scaling";

}  // namespace Scenes
