#pragma once
// The upgrade tables of the four tracks (scene data) and the first-come instance that every
// reader uses. One row is one tier of 5 levels; row 0 is the tier the player starts with.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/Events.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/progression/ShipSo.h"
#include "game/core/SceneSingleton.h"

class ShopPanelModel;

struct HookUpgrade {
    std::shared_ptr<HookItem> hook;
    float cost = 0;  // price of each level of this tier
};

struct RodUpgrade {
    std::shared_ptr<RodItem> rod;
    float cost = 0;
};

struct KnifeUpgrade {
    std::shared_ptr<Knife> knife;
    float cost = 0;
};

class ShopManager : public eng::Component {
public:
    static inline SceneSingleton<ShopManager> Instance;

    std::vector<HookUpgrade> HookUpgrades;
    std::vector<RodUpgrade> RodUpgrades;
    std::vector<KnifeUpgrade> KnifeUpgrades;
    std::vector<std::shared_ptr<ShipSo>> ShipUpgrades;

    // Raised by the direct purchases below with the item sold, or the item that could not be
    // paid for; nullptr when there was nothing to sell.
    eng::ui::SceneEvent<const Item*> PurchaseSuccessful;
    eng::ui::SceneEvent<const Item*> PurchaseFailed;

    // The saved counters of the progress record, read and set through the tables' owner.
    int currentHookUpgradeIndex() const;
    void currentHookUpgradeIndex(int value);
    int currentRodUpgradeIndex() const;
    void currentRodUpgradeIndex(int value);
    int currentKnifeUpgradeIndex() const;
    void currentKnifeUpgradeIndex(int value);

    // Direct purchases (keys J, K, L and the ShopMenu): here a counter is the number of the
    // table entry to buy next, one entry per purchase, and the bought item is equipped at once.
    bool IsHookUpgradeAvailable() const;
    bool IsRodUpgradeAvailable() const;
    bool IsKnifeUpgradeAvailable() const;
    bool IsHookMaxUpgraded() const;
    bool IsRodMaxUpgraded() const;
    bool IsKnifeMaxUpgraded() const;
    // The entry the counter names; throws std::out_of_range when none is available.
    const HookUpgrade& GetCurrentHookUpgrade() const;
    const RodUpgrade& GetCurrentRodUpgrade() const;
    const KnifeUpgrade& GetCurrentKnifeUpgrade() const;
    // Counter / entries, within 0 and 1 (1 for a track without entries).
    float GetHookUpgradeProgress() const;
    float GetRodUpgradeProgress() const;
    float GetKnifeUpgradeProgress() const;

    // Pays cost (whole coins, the fraction dropped), equips item, advances the counter.
    void BuyHookUpgrade(std::shared_ptr<HookItem> item, float cost);
    void BuyRodUpgrade(std::shared_ptr<RodItem> item, float cost);
    void BuyKnifeUpgrade(std::shared_ptr<Knife> item, float cost);
    // One purchase attempt of the track's next entry.
    void OnHookUpgradeButtonPressed();
    void OnRodUpgradeButtonPressed();
    void OnKnifeUpgradeButtonPressed();

    bool IsFundsAvailable(float cost) const;
    void PromptPurchaseSuccessful(const Item* item);
    void PromptPurchaseFailed(const Item* item);

    void Awake() override;
    void Update() override;

private:
    ShopPanelModel* Model() const;
    // Equips the item of the saved tier of the asked track on the asking player.
    void Equip(const EquipTierRequest& request) const;
    void Prompt(const Item* item, bool successful);

    ShopPanelModel* shopPanelModel_ = nullptr;
};
