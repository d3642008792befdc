#include "game/progression/ShopPanelModel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/SaveSystem.h"
#include "game/progression/ShopManager.h"

namespace {
// Rows of a track, or 0 (with a warning) when no upgrade tables are in the game yet.
template <class Rows>
size_t RowsOf(Rows ShopManager::*table) {
    if (!ShopManager::Instance) {
        eng::Log::Warning("No ShopManager: the upgrade tracks read as empty");
        return 0;
    }
    return (ShopManager::Instance.Get()->*table).size();
}
}  // namespace

void ShopPanelModel::OnInit() {
    SaveSystem* save = GetSystem<SaveSystem>();
    struct Track {
        const char* key;
        eng::arch::BindableProperty<int>& counter;
    };
    const Track tracks[] = {
        {"currentShipUpgradeIndex", currentShipUpgradeIndex},
        {"currentKnifeUpgradeIndex", currentKnifeUpgradeIndex},
        {"currentRodUpgradeIndex", currentRodUpgradeIndex},
        {"currentHookUpgradeIndex", currentHookUpgradeIndex},
    };
    // All loaded before any listener exists, so loading writes nothing back.
    for (const Track& t : tracks) t.counter.SetValue(save->GetInt(t.key, 0));
    for (const Track& t : tracks) {
        std::string key = t.key;
        t.counter.Register([save, key](int value) { save->SetInt(key, value); });
    }
}

UpgradeTier ShopPanelModel::ShipTier() const {
    return UpgradeTier::Of(currentShipUpgradeIndex.Value(), RowsOf(&ShopManager::ShipUpgrades));
}
UpgradeTier ShopPanelModel::KnifeTier() const {
    return UpgradeTier::Of(currentKnifeUpgradeIndex.Value(), RowsOf(&ShopManager::KnifeUpgrades));
}
UpgradeTier ShopPanelModel::RodTier() const {
    return UpgradeTier::Of(currentRodUpgradeIndex.Value(), RowsOf(&ShopManager::RodUpgrades));
}
UpgradeTier ShopPanelModel::HookTier() const {
    return UpgradeTier::Of(currentHookUpgradeIndex.Value(), RowsOf(&ShopManager::HookUpgrades));
}

int ShopPanelModel::GetTotalShipCount() const { return UpgradeTier::Total(RowsOf(&ShopManager::ShipUpgrades)); }
int ShopPanelModel::GetTotalKnifeCount() const { return UpgradeTier::Total(RowsOf(&ShopManager::KnifeUpgrades)); }
int ShopPanelModel::GetTotalRodCount() const { return UpgradeTier::Total(RowsOf(&ShopManager::RodUpgrades)); }
int ShopPanelModel::GetTotalHookCount() const { return UpgradeTier::Total(RowsOf(&ShopManager::HookUpgrades)); }

int ShopPanelModel::GetKnifeLevel() const { return KnifeTier().level; }
int ShopPanelModel::GetRodLevel() const { return RodTier().level; }
int ShopPanelModel::GetHookLevel() const { return HookTier().level; }
