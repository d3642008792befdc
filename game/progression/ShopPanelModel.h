#pragma once
// How many levels were bought on each upgrade track, saved under each counter's own name,
// plus the shop tab open in this run.
#include <array>

#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"
#include "game/progression/UpgradeTier.h"

class ShopPanelModel : public eng::arch::AbstractModel {
public:
    int currentIndex = 0;  // shop tab: 0 ship, 1 knife, 2 rod, 3 hook; not saved
    eng::arch::BindableProperty<int> currentShipUpgradeIndex;
    eng::arch::BindableProperty<int> currentKnifeUpgradeIndex;
    eng::arch::BindableProperty<int> currentRodUpgradeIndex;
    eng::arch::BindableProperty<int> currentHookUpgradeIndex;

    // Levels on each track (5 per tier of ShopManager::Instance's tables).
    int GetTotalShipCount() const;
    int GetTotalKnifeCount() const;
    int GetTotalRodCount() const;
    int GetTotalHookCount() const;

    // Level within the tier in use.
    int GetKnifeLevel() const;
    int GetRodLevel() const;
    int GetHookLevel() const;

    // The tier rule applied to each track's counter and table.
    UpgradeTier ShipTier() const;
    UpgradeTier KnifeTier() const;
    UpgradeTier RodTier() const;
    UpgradeTier HookTier() const;

    // Once the tables are known: a saved counter past its track's last level reads as the last
    // level (in memory; the store keeps it). Tracks without tiers are left as they are.
    void FitToTables();

protected:
    void OnInit() override;

private:
    struct Track {
        const char* key;
        eng::arch::BindableProperty<int>& counter;
        int (ShopPanelModel::*total)() const;  // levels on the track
    };
    std::array<Track, 4> Tracks();
};
