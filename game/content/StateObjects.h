#pragma once
// The game-state objects every gameplay scene carries: the sound-effect player with its two
// channels, the player's stats and fish stores, and the shop with its upgrade tables. Each is
// a kept singleton, so building them again in a reloaded scene leaves the first ones in charge.
#include <nlohmann/json.hpp>
#include <string>

class ShopManager;

namespace StateObjects {

// Data asset naming the tier assets and prices of the four upgrade tracks.
inline constexpr const char* kShopUpgradeData = "ShopUpgradeData";

// Builds "AudioManager", "PlayerStats", "PlayerInventory" and "ShopManager" in the active
// scene; the tables are filled before any of them wakes.
void BuildStateObjects();

// Fills the four tables from {"HookUpgrades": [{"hook": asset, "cost": n}], "RodUpgrades":
// [{"rod": ...}], "KnifeUpgrades": [{"knife": ...}], "ShipUpgrades": [asset, ...]}. A row whose
// asset cannot be loaded is logged and left out.
void FillShopTables(ShopManager& shop, const nlohmann::json& data, const std::string& assetName);

}  // namespace StateObjects
