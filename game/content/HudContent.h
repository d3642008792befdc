#pragma once
// The hub's HUD canvas and the upgrade shop panel's template.
class UIInGameButton;

namespace HudContent {

// Object names the HUD is built with.
inline constexpr const char* kHudName = "HUD";
inline constexpr const char* kInteractButton = "InteractBtn";
inline constexpr const char* kMoveLeftButton = "MoveLeft";
inline constexpr const char* kMoveRightButton = "MoveRight";
inline constexpr const char* kStopFishingButton = "StopFishing";  // with the speed buttons
inline constexpr const char* kFishSelector = "FishSelector";
inline constexpr const char* kFishIconTemplate = "FishIconTemplate";
inline constexpr const char* kSpool = "UISpool";
inline constexpr const char* kCannotSaveMark = "CannotSaveMark";
inline constexpr const char* kSpoolSegmentRow = "SegmentRow";
inline constexpr const char* kSpoolSegmentTemplate = "SegmentTemplate";

// Builds the HUD in the active scene: the money and store counts, the exit and coin buttons,
// the panel buttons, the walking, interact, hook speed and stop buttons, the line spool, the
// fishing hint and the fish selector. It hides itself when it wakes, until the title starts
// the game. Build it after UIContent::BuildUIRoot, whose camera its canvas names. Registers
// the shop panel's template (below) when that is not registered yet.
UIInGameButton* BuildHud();

// Registers the template "UIShopPanel" with eng::Resources: a canvas over the whole screen
// with the backdrop, the four tabs (ship on), the tier's picture, name, pips, description
// and price, the money, and the upgrade and close buttons, bound in that panel's order.
void RegisterShopPanelTemplate();

}  // namespace HudContent
