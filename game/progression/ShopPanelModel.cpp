/*
 * Loads the four level counters, keeps them within their tracks and writes later changes back to
 * the save. Tiers, totals and levels are not stored but worked out on demand from a counter and
 * the row count of its table, so they follow both. Initialisation loads first, then fits, then
 * attaches the save listeners, because a listener attached earlier would write the loading itself
 * back.
 */
#include "game/progression/ShopPanelModel.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/SaveSystem.h"
#include "game/progression/ShopManager.h"

namespace {
// Rows of a track, or 0 (with a warning) when no upgrade tables are in the game yet.
template <class Rows>
size_t RowsOf(Rows ShopManager::*table) {
    // The tables belong to a scene component that may not exist when the model is asked, so a
    // missing instance reads as zero rows instead of being dereferenced.
    if (!ShopManager::Instance) {
        eng::Log::Warning("No ShopManager: the upgrade tracks read as empty");
        return 0;
    }
    return (ShopManager::Instance.Get()->*table).size();
}
}  // namespace

// Each entry holds a reference to the model's own counter, so a returned copy of the array still
// changes the real values. The key is the name in the save and must stay as it is for old saves to
// load.
std::array<ShopPanelModel::Track, 4> ShopPanelModel::Tracks() {
    return {{
        {"currentShipUpgradeIndex", currentShipUpgradeIndex, &ShopPanelModel::GetTotalShipCount},
        {"currentKnifeUpgradeIndex", currentKnifeUpgradeIndex, &ShopPanelModel::GetTotalKnifeCount},
        {"currentRodUpgradeIndex", currentRodUpgradeIndex, &ShopPanelModel::GetTotalRodCount},
        {"currentHookUpgradeIndex", currentHookUpgradeIndex, &ShopPanelModel::GetTotalHookCount},
    }};
}

void ShopPanelModel::OnInit() {
    SaveSystem* save = GetSystem<SaveSystem>();
    const auto tracks = Tracks();
    // All loaded before any listener exists, so loading writes nothing back. Levels are only
    // ever bought, so a count below 0 is damage.
    for (const Track& t : tracks) t.counter.SetValue(save->GetIntWithin(t.key, 0, 0, std::numeric_limits<int>::max()));
    FitToTables();
    for (const Track& t : tracks) {
        // The listener outlives this loop, so it captures its own copy of the key.
        std::string key = t.key;
        t.counter.Register([save, key](int value) { save->SetInt(key, value); });
    }
}

void ShopPanelModel::FitToTables() {
    if (!ShopManager::Instance) return;
    for (const Track& t : Tracks()) {
        const int total = (this->*t.total)();
        // With 3 tiers the total is 15, so a saved 20 becomes 15 and a 7 stays. A total of 0 is
        // skipped, since fitting to it would wipe the counter. Setting without an event keeps the
        // save listeners from storing the reduced number.
        if (total > 0) t.counter.SetValueWithoutEvent(SaveSystem::Within(t.key, t.counter.Value(), 0, total));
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
