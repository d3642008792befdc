#pragma once
// The upgrade tables of the four tracks (scene data) and the first-come instance that every
// reader uses. One row is one tier of 5 levels; row 0 is the tier the player starts with.
#include <memory>
#include <vector>

#include "engine/arch/Events.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/progression/ShipSo.h"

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
    static inline eng::Ref<ShopManager> Instance;

    std::vector<HookUpgrade> HookUpgrades;
    std::vector<RodUpgrade> RodUpgrades;
    std::vector<KnifeUpgrade> KnifeUpgrades;
    std::vector<std::shared_ptr<ShipSo>> ShipUpgrades;

    // Raised by the older shop path with the item it sold (or failed to sell).
    eng::arch::EasyEvent<const Item&> PurchaseSuccessful;
    eng::arch::EasyEvent<const Item&> PurchaseFailed;

    // The saved counters of the progress record, read and set through the tables' owner.
    int currentHookUpgradeIndex() const;
    void currentHookUpgradeIndex(int value);
    int currentRodUpgradeIndex() const;
    void currentRodUpgradeIndex(int value);
    int currentKnifeUpgradeIndex() const;
    void currentKnifeUpgradeIndex(int value);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    ShopPanelModel* Model() const;

    ShopPanelModel* shopPanelModel_ = nullptr;
};
