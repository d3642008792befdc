/*
 * Swaps the boat model under a container for the one named by the current ship tier. The checks
 * come first, and each of them ends the command with the old model still in place.
 */
#include "game/progression/ChangeShipCommand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/TransformEx.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"

void ChangeShipCommand::OnExecute() {
    eng::Transform* container = ContainerTransform.Get();
    if (!container) {
        eng::Log::Error("ChangeShipCommand: no ship holder to put the boat model under");
        return;
    }
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: the boat model is kept");
        return;
    }
    // The model picks the tier, and its entry is the index into ShipUpgrades, so an empty tier
    // must leave before the lookup.
    const UpgradeTier tier = GetModel<ShopPanelModel>()->ShipTier();
    if (tier.empty()) return;  // reported by ShopManager when it woke
    const auto& ship = ShopManager::Instance->ShipUpgrades[static_cast<size_t>(tier.entry)];
    // Checked before anything is removed: a tier without a model must not leave the boat bare.
    if (!ship || !eng::Resources::HasTemplate(ship->shipPrefab)) {
        // A row may hold no ship at all, in which case the message shows an empty template name.
        eng::Log::Error("The ship tier {} has no boat model template \"{}\"; the boat model is kept", tier.entry,
                        ship ? ship->shipPrefab : "");
        return;
    }

    TransformEx::RemoveAllChilden(container);
    eng::Instantiate(eng::Resources::LoadTemplate(ship->shipPrefab), container, false);
}
