/*
 * Rebuilds one multi-line text from the inventory and the stats on each Update. Start looks up
 * both sources and the text on its own object; Update turns to the static instances when a handle
 * is empty. The two sources are independent, so money can still show while the fish numbers read
 * "?".
 */
#include "game/ui/hud/InventoryUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"

void InventoryUI::Start() {
    playerInventory = eng::FindObjectOfType<PlayerInventory>();
    playerStats = eng::FindObjectOfType<PlayerStats>();
    inventoryText = GetComponent<eng::ui::Text>();
}

void InventoryUI::Update() {
    if (!displayAllItems || !inventoryText) return;
    // Looked for again when the ones found are gone; without them the numbers read "?".
    if (!playerInventory) playerInventory = PlayerInventory::Instance;
    if (!playerStats) playerStats = PlayerStats::Instance;
    PlayerInventory* inventory = playerInventory.Get();
    PlayerStats* stats = playerStats.Get();

    const std::string money = stats ? std::to_string(stats->Money()) : "?";
    // One capacity serves both stores: 3 unscaled and 5 scaled fish with room for 10 read "3 / 10"
    // and "5 / 10".
    const std::string capacity = inventory ? std::to_string(inventory->maxFishInInventory()) : "?";
    const std::string unscaled = inventory ? std::to_string(inventory->unscaledFish.size()) : "?";
    const std::string scaled = inventory ? std::to_string(inventory->scaledFish.size()) : "?";

    std::string text = "Money: $" + money + "\n";
    text += "Unscaled Fish: " + unscaled + " / " + capacity + "\n";
    text += "Scaled Fish: " + scaled + " / " + capacity;
    // GetTopFishValue is asked for only when a scaled fish is stored; otherwise the line is left
    // out.
    if (inventory && !inventory->scaledFishEmpty())
        text += "\nValue of Next Fish: " + std::to_string(inventory->GetTopFishValue());
    inventoryText->SetText(std::move(text));
}
