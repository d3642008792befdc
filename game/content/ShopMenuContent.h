#pragma once
// The older shop menu of the hub: a window over the HUD with a row each for the knife, the rod
// and the hook, the money and an exit button. Hidden until the HUD opens it.
class ShopMenu;
class UIInGameButton;

namespace ShopMenuContent {

// Object names.
inline constexpr const char* kShopMenuName = "ShopMenu";
inline constexpr const char* kExitButton = "ShopMenuExitButton";
inline constexpr const char* kKnifeUpgradeButton = "KnifeUpgradeButton";
inline constexpr const char* kRodUpgradeButton = "RodUpgradeButton";
inline constexpr const char* kHookUpgradeButton = "HookUpgradeButton";

// Builds the menu in the active scene, inactive, wires its buttons to its handlers and ties it
// to the HUD both ways (hud->shopMenu, menu->uiInGameButton). Build it after the HUD.
ShopMenu* BuildShopMenu(UIInGameButton* hud);

}  // namespace ShopMenuContent
