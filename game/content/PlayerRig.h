#pragma once
// The player, the three station triggers, the camera rig and the title, as the hub places
// them. Build inside a scene build (or between Engine::SuspendWakes and ResumeWakes) and
// build the boat's HookLauncher in the same go: the player and the title look for it when
// they wake.
//
// Starting the game from a test: a tap on the title's start button, or
// MainMenu::Instance->StartGameBtn->Click().
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class CameraManager;
class MainMenu;
class PlayerMovement;
class UIInGameButton;

namespace PlayerRig {

inline constexpr const char* kPlayerName = "Player";
// The player's fishing rod, held out the way the player looks while the hook is out (as built,
// to the left, towards the bow), and its tip, where the line is reeled in to.
inline constexpr const char* kRodName = "Rod";
inline constexpr const char* kRodTipName = "RodTip";
inline constexpr eng::Vec2 kRodGrip{-0.1f, 0.45f};  // the hands, in the player's space
inline constexpr eng::Vec2 kRodTip{-1.7f, 1.6f};
inline constexpr const char* kMainCameraName = "Main Camera";
inline constexpr const char* kRigName = "CameraManager";
inline constexpr const char* kHubViewName = "HubView";
inline constexpr const char* kTitleName = "MainMenu";
inline constexpr const char* kStartButtonName = "StartGameBtn";
inline constexpr const char* kStartButtonText = "开始游戏";
inline constexpr int kTitleSortingOrder = -90;  // over the HUD (-100), under the panels (0 up)

inline constexpr float kPlayerSpeed = 5.0f;  // world units per second
// Deck places in the boat's space (the boat's root is unscaled; its picture may sit on a
// scaled child). The player starts between the fishing and the scaling station.
inline constexpr float kDeckY = 1.0f;
inline constexpr float kPlayerStartX = -3.0f;
inline constexpr float kFishingX = -7.0f;
inline constexpr float kScalingX = 0.0f;
inline constexpr float kFeedingX = 7.0f;
inline constexpr eng::Vec2 kStationSize{2.0f, 2.0f};

// The player's look at the start of every hub: the first skin's animator controller (Idle,
// Walk and Feed, like every skin's). Equipping a skin swaps it.
inline constexpr const char* kPlayerController = "PlayerFisher";

// "Player" under boat: a sprite animated by kPlayerController (the states "Feeding",
// "Walking" and "Idle" of PlayerAnimationStateMaster; PlayerController swaps the controller
// with the equipped skin), a trigger collider, InterationsHandler and PlayerMovement (loading
// the scaling scene from its station).
// Under it the rod kRodName (inactive: the hub shows it while the hook is out) with its tip
// kRodTipName.
PlayerMovement* BuildPlayer(eng::Transform* boat);

// "Fishing Trigger", "Scaling Trigger" and "Feeding Trigger" under boat, each marked on the deck
// by a mat and a sign with the picture of its interact button.
void BuildStationTriggers(eng::Transform* boat);

// The rig "CameraManager" (virtual camera, confiner, CameraManager) and the main camera
// "Main Camera" tagged "MainCamera" with its brain, both kept across loads: the camera's life
// bounds the rig's hook-zoom listeners. When a rig already lives (the hub is loaded again),
// the kept camera serves and only the rig's copy is placed, which removes itself. bounds, if
// given, is tagged "CameraBounds" (it should carry a 2D collider) for the confiner. Also places
// "HubView", which hides the kept camera when this scene is left, so that a scene with a
// camera of its own (the scaling scene) is seen through that one.
CameraManager* BuildCameraRig(eng::GameObject* bounds = nullptr);

// The title "MainMenu", a screen canvas with its start button "StartGameBtn" (labelled
// "开始游戏"); hud is the HUD it shows and hides (may be null). Build it after
// UIContent::BuildUIRoot where the scene has one, whose camera its canvas names.
MainMenu* BuildTitle(UIInGameButton* hud = nullptr);

}  // namespace PlayerRig
