#pragma once
// The hooks the launcher casts, as templates named like the hook items' projectiles, and the
// launcher itself as it sits on the boat.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class UIInGameButton;

namespace HookTemplates {

inline constexpr const char* kHook1 = "Hook1";
inline constexpr const char* kHook2 = "Hook2";
inline constexpr const char* kHook3 = "Hook3";

// Layers whose solid colliders the hook rests on once deep enough: the Default layer, where
// the sea's floor and walls are, and "Obstacle" when the project names such a layer.
int ObstacleMask();

// Object names inside the launcher.
inline constexpr const char* kLauncherName = "HookLauncher";
inline constexpr const char* kFiringPointName = "FiringPoint";
inline constexpr const char* kLineName = "Line";
inline constexpr const char* kPictureName = "Picture";  // the hook's drawing, a child of the hook

}  // namespace HookTemplates

// Registers "Hook1", "Hook2" and "Hook3" with eng::Resources.
void RegisterHookTemplates();

// The launcher "HookLauncher" under boat, with its firing point "FiringPoint" at
// firingPointOffset from it; player and hud may be null and set later on the launcher.
// Registers the hook templates if that has not been done. Returns the launcher's object.
eng::GameObject* BuildHookLauncher(eng::Transform* boat, eng::Transform* player = nullptr,
                                   UIInGameButton* hud = nullptr, eng::Vec2 firingPointOffset = {1.5f, -0.5f});
