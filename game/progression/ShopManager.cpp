#include "game/progression/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameArchitecture.h"
#include "game/progression/ShopPanelModel.h"

void ShopManager::Awake() {
    if (Instance && Instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
    shopPanelModel_ = GameArchitecture::Interface()->GetModel<ShopPanelModel>();

    // A track without tiers has no item to equip and nothing to sell; say so once, here,
    // rather than at every reader.
    auto reportEmpty = [](size_t rows, const char* track) {
        if (rows == 0) eng::Log::Error("ShopManager: the {} upgrade track has no tiers", track);
    };
    reportEmpty(ShipUpgrades.size(), "ship");
    reportEmpty(KnifeUpgrades.size(), "knife");
    reportEmpty(RodUpgrades.size(), "rod");
    reportEmpty(HookUpgrades.size(), "hook");
}

ShopPanelModel* ShopManager::Model() const {
    return shopPanelModel_ ? shopPanelModel_ : GameArchitecture::Interface()->GetModel<ShopPanelModel>();
}

int ShopManager::currentHookUpgradeIndex() const { return Model()->currentHookUpgradeIndex.Value(); }
void ShopManager::currentHookUpgradeIndex(int value) { Model()->currentHookUpgradeIndex.SetValue(value); }
int ShopManager::currentRodUpgradeIndex() const { return Model()->currentRodUpgradeIndex.Value(); }
void ShopManager::currentRodUpgradeIndex(int value) { Model()->currentRodUpgradeIndex.SetValue(value); }
int ShopManager::currentKnifeUpgradeIndex() const { return Model()->currentKnifeUpgradeIndex.Value(); }
void ShopManager::currentKnifeUpgradeIndex(int value) { Model()->currentKnifeUpgradeIndex.SetValue(value); }
