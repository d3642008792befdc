/*
 * Keeps the equipped items in step with the shop by request: at start, and again on a knife
 * refresh or shop upgrade event, RefreshEquip sends an event carrying this object and the track.
 * Money calls pass straight to MoneyModel, so no balance is held here.
 */
#include "game/core/PlayerStats.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"

void PlayerStats::Awake() {
    if (!Instance.Claim(this, {.keepAcrossLoads = true})) return;
    inGame = false;
}

void PlayerStats::Start() {
    RefreshEquipKnife();
    RefreshEquipHook();
    RefreshEquipRod();
    auto* arch = GameArchitecture::Interface();
    // The handlers capture this, so each registration is tied to the life of the game object;
    // otherwise a later event would call into a destroyed component.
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
    // Widened before the minus: negating INT32_MIN as an int overflows, while as int64_t it gives
    // 2147483648.
    GameArchitecture::Interface()->GetModel<MoneyModel>()->Add(-static_cast<int64_t>(amount));
}

void PlayerStats::RefreshEquipKnife() { RefreshEquip(EquipTrack::Knife, "knife"); }

void PlayerStats::RefreshEquipHook() { RefreshEquip(EquipTrack::Hook, "hook"); }

void PlayerStats::RefreshEquipRod() { RefreshEquip(EquipTrack::Rod, "rod"); }

void PlayerStats::RefreshEquip(EquipTrack track, const char* name) {
    const EquipTierRequest request(this, track);
    GameArchitecture::Interface()->SendEvent(request);
    // Read as soon as SendEvent returns, so a handler has to answer during the call; a later
    // answer would still log the error.
    if (!request.answered) eng::Log::Error("No ShopManager: the {} in use is kept", name);
}
