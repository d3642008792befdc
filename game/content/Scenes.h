#pragma once
// The scene build list: 0 the start scene, 1 "Hub World", 2 the scaling scene.
namespace Scenes {

inline constexpr const char* kStart = "Start";
inline constexpr const char* kHub = "Hub World";
inline constexpr const char* kScaling = "Scaling";

void RegisterBuildList();

}  // namespace Scenes
