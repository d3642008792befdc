#include "game/core/PlayerStats.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"

namespace {
ShopPanelModel* Progress() { return GameArchitecture::Interface()->GetModel<ShopPanelModel>(); }

// The item of the tier the counter selects, or nullptr (logged) when there is none to take:
// the caller then keeps what is equipped.
template <class Row, class Item>
std::shared_ptr<Item> TierItem(const std::vector<Row>& rows, const UpgradeTier& tier,
                               std::shared_ptr<Item> Row::*item, const char* track) {
    if (tier.empty()) {
        eng::Log::Error("No {} tiers to equip from; the {} in use is kept", track, track);
        return nullptr;
    }
    std::shared_ptr<Item> chosen = rows[static_cast<size_t>(tier.entry)].*item;
    if (!chosen) eng::Log::Error("The {} tier {} has no item; the {} in use is kept", track, tier.entry, track);
    return chosen;
}
}  // namespace

void PlayerStats::Awake() {
    if (Instance && Instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
    inGame = false;
}

void PlayerStats::Start() {
    RefreshEquipKnife();
    RefreshEquipHook();
    RefreshEquipRod();
    auto* arch = GameArchitecture::Interface();
    arch->RegisterEvent<RefreshEquipKnifeEvent>([this](const RefreshEquipKnifeEvent&) { RefreshEquipKnife(); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    arch->RegisterEvent<OnShopUpgradEvent>([this](const OnShopUpgradEvent&) { RefreshEquipHook(); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    arch->RegisterEvent<OnShopUpgradEvent>([this](const OnShopUpgradEvent&) { RefreshEquipRod(); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

int PlayerStats::Money() const { return GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value(); }

void PlayerStats::Money(int value) { GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.SetValue(value); }

void PlayerStats::AddFunds(int amount) { GameArchitecture::Interface()->GetModel<MoneyModel>()->Add(amount); }

void PlayerStats::RemoveFunds(int amount) {
    GameArchitecture::Interface()->GetModel<MoneyModel>()->Add(-static_cast<int64_t>(amount));
}

void PlayerStats::RefreshEquipKnife() {
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: the knife in use is kept");
        return;
    }
    const auto& rows = ShopManager::Instance->KnifeUpgrades;
    if (auto knife = TierItem(rows, Progress()->KnifeTier(), &KnifeUpgrade::knife, "knife")) currentKnife = knife;
}

void PlayerStats::RefreshEquipHook() {
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: the hook in use is kept");
        return;
    }
    const auto& rows = ShopManager::Instance->HookUpgrades;
    if (auto hook = TierItem(rows, Progress()->HookTier(), &HookUpgrade::hook, "hook")) currentHook = hook;
}

void PlayerStats::RefreshEquipRod() {
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: the rod in use is kept");
        return;
    }
    const auto& rows = ShopManager::Instance->RodUpgrades;
    if (auto rod = TierItem(rows, Progress()->RodTier(), &RodUpgrade::rod, "rod")) currentRod = rod;
}
