/*
 * Sells one level of the open tab's track. It first picks the counter, tier and price without
 * changing anything, then pays and advances the counter inside one save batch, and only then sends
 * events. Each early return before the payment leaves money and levels untouched.
 */
#include "game/progression/ShopUpgradCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"

namespace {
constexpr int kMaxInt = std::numeric_limits<int>::max();

// Item tiers keep their price as a float; a level costs the whole coins of it.
int64_t WholeCoins(float cost) {
    // NaN passes through trunc and clamp unchanged, and converting it to an integer is undefined,
    // so it is caught first.
    if (std::isnan(cost)) return 0;
    const double truncated = std::trunc(static_cast<double>(cost));
    // Clamped while still a double, so that the conversion stays in range: 12.9 gives 12, and a
    // huge price gives the largest int.
    return static_cast<int64_t>(std::clamp(truncated, -static_cast<double>(kMaxInt), static_cast<double>(kMaxInt)));
}

// The index is not checked here: callers must first make sure the tier is not complete, so that
// priceEntry names a row.
template <class Row>
int64_t ItemPrice(const std::vector<Row>& rows, const UpgradeTier& tier) {
    return WholeCoins(rows[static_cast<size_t>(tier.priceEntry)].cost);
}
}  // namespace

void ShopUpgradCommand::OnExecute() {
    eng::Log::Info("商店购买");
    ShopPanelModel* shop = GetModel<ShopPanelModel>();
    MoneyModel* money = GetModel<MoneyModel>();
    InventoryModel* inventory = GetModel<InventoryModel>();

    const int tab = shop->currentIndex;
    if (tab < 0 || tab > 3) return;
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: nothing can be bought");
        return;
    }
    const ShopManager& tables = *ShopManager::Instance;

    eng::arch::BindableProperty<int>* counter = nullptr;
    UpgradeTier tier;
    int64_t price = 0;
    switch (tab) {
        case 0:
            counter = &shop->currentShipUpgradeIndex;
            tier = shop->ShipTier();
            if (!tier.complete()) {
                const auto& ship = tables.ShipUpgrades[static_cast<size_t>(tier.priceEntry)];
                // Checked before any payment, so a ship entry without data costs the player
                // nothing.
                if (!ship) {
                    eng::Log::Error("The ship tier {} has no data; nothing is bought", tier.priceEntry);
                    return;
                }
                price = ship->cost;
            }
            break;
        case 1:
            counter = &shop->currentKnifeUpgradeIndex;
            tier = shop->KnifeTier();
            if (!tier.complete()) price = ItemPrice(tables.KnifeUpgrades, tier);
            break;
        case 2:
            counter = &shop->currentRodUpgradeIndex;
            tier = shop->RodTier();
            if (!tier.complete()) price = ItemPrice(tables.RodUpgrades, tier);
            break;
        // Only tab 3 arrives here, because the range test above has already turned other values
        // away.
        default:
            counter = &shop->currentHookUpgradeIndex;
            tier = shop->HookTier();
            if (!tier.complete()) price = ItemPrice(tables.HookUpgrades, tier);
            break;
    }
    // A complete track (or one without tiers) has nothing left to sell.
    if (tier.complete()) return;

    bool paid = false;
    {
        // The money, the level and the capacity reach the save file together.
        SaveSystem::Batch purchase;
        // The counter and the capacity change only when the payment succeeds; on failure the batch
        // closes without either being touched.
        paid = money->TrySpend(price);
        if (paid) {
            counter->SetValue(counter->Value() + 1);
            if (tab == 0) {
                // Read after the counter has advanced, so the new level counts: with an initial
                // capability of 10, going from level 3 to 4 gives 14. The sum is made in 64 bits
                // and capped, because two large ints could overflow.
                const int64_t capacity =
                    static_cast<int64_t>(shop->currentShipUpgradeIndex.Value()) + inventory->InitCapability;
                inventory->capability.SetValue(static_cast<int>(std::min<int64_t>(capacity, kMaxInt)));
            }
        }
    }
    if (!paid) {
        eng::Log::Info("金币不足");
        SendEvent(ShowNotificationEvent{MoneyModel::kNotEnoughText});
        return;
    }

    // Sent after the batch has closed, so listeners that read the models find the new level, money
    // and capacity.
    SendEvent<OnShopUpgradEvent>();
    if (tab == 0) SendEvent<ChangeShipEvent>();
    if (tab == 1) SendEvent<RefreshEquipKnifeEvent>();

    eng::Log::Info("升级成功");
    SendEvent(ShowNotificationEvent{"升级成功"});
}
