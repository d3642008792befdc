#pragma once
// "Hub World": the boat with the player, the three stations and the hook launcher, the sea
// with its floor, walls and fish, the camera rig, the title, the interface root and the toast,
// and the kept game-state objects.
//
// World layout (world units; y up, the water line at 0): the boat lies at the origin, its deck
// at y 1 from x -10 to 10; the fishing station is at its left end and the hook is cast over the
// side, left of it. The sea runs from the water line down to its floor, between two walls; fish
// swim in its lower part, below the hook's ceiling (-9), where the hook can reach them.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class UIInGameButton;

namespace HubScene {

// Object names.
inline constexpr const char* kBoatName = "Boat";  // tagged "PlayerBoat"
inline constexpr const char* kBoatTag = "PlayerBoat";
inline constexpr const char* kHullName = "Hull";
inline constexpr const char* kSeaName = "Sea";
inline constexpr const char* kWaterName = "Water";
inline constexpr const char* kFloorName = "SeaFloor";
inline constexpr const char* kSurfaceName = "SeaSurface";
inline constexpr const char* kLeftWallName = "LeftWall";
inline constexpr const char* kRightWallName = "RightWall";
inline constexpr const char* kCameraBoundsName = "CameraBounds";  // tagged "CameraBounds" too

// Where the hook is cast from, in the boat's space: over the side, left of the fishing station.
inline constexpr eng::Vec2 kFiringPoint{-11.5f, 1.5f};

// The sea: its inner edges (the walls' and the floor's faces) and the water the fish are
// stocked in.
inline constexpr float kSeaLeft = -16.0f;
inline constexpr float kSeaRight = 16.0f;
inline constexpr float kSeaFloorY = -22.0f;  // top face of the floor
inline constexpr float kSeaSurfaceY = -9.0f;  // underside of the invisible lid that keeps fish down
eng::Bounds FishWater();

// A sea of the hub's size under a root named name: its water and floor drawn with the sprites
// given, the solid floor, walls and lid, and fish spawners stocking FishWater(). Built inactive
// when active is false, so that nothing of it wakes, moves or is drawn until it is shown.
eng::GameObject* BuildSea(const char* name, const char* waterSprite, const char* floorSprite, bool active = true);
// The untagged box around such a sea that a camera confiner keeps the view in (a disabled
// collider: it takes no part in contacts or rays).
eng::GameObject* BuildCameraBounds(const char* name);

// Builds the whole hub into the active scene (it is the build function of "Hub World").
void Build();

// The in-game HUD the launcher and the title talk to (built by game/content/HudContent.h;
// after the interface root, whose camera its canvas names).
UIInGameButton* BuildHud();

// The customer queue at the feeding station (built by game/content/CustomerContent.h).
void BuildCustomerQueue(eng::Transform* boat);

}  // namespace HubScene
