#pragma once
// The templates of the fish handbook panel and the skin panel, which the HUD's handbook and
// skin buttons open through the panel manager.
namespace BookPanelsContent {

// Object names inside the templates that code and tests look for.
inline constexpr const char* kFishCardTemplate = "FishCard";
inline constexpr const char* kChestTemplate = "Box";
inline constexpr const char* kSkinUnitTemplate = "SkinUnit";

// Registers "UIHandBookPanel": over a dimmed backdrop, a window with the chest row, the
// progress bar and the catch count, the card grid, the reward box, the detail view and the
// templates of a chest and a card, bound in that panel's order.
void RegisterHandBookPanelTemplate();

// Registers "UISkinPanel": over a dimmed backdrop, a window with the preview, the row of
// skin cards, the money, the price box and the buy button, and the row template, bound in
// that panel's order.
void RegisterSkinPanelTemplate();

// Both of the above, each only when it is not registered yet.
void RegisterBookPanelTemplates();

}  // namespace BookPanelsContent
