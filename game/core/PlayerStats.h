#pragma once
// What the player has on them: the money (kept by MoneyModel) and the hook, rod and knife,
// which always follow the saved upgrade counters. Kept across scene loads.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Events.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/core/SceneSingleton.h"

class PlayerStats : public eng::Component {
public:
    static inline SceneSingleton<PlayerStats> Instance;

    std::shared_ptr<HookItem> currentHook;
    std::shared_ptr<RodItem> currentRod;
    std::shared_ptr<Knife> currentKnife;
    bool inGame = false;  // a game runs after the title menu

    // MoneyModel.Money; setting it sounds and saves there.
    int Money() const;
    void Money(int value);
    int GetMoney() const { return Money(); }

    // The balance stays within 0 and INT32_MAX whatever the amount.
    void AddFunds(int amount);
    void RemoveFunds(int amount);

    void RefreshEquipKnife();
    void RefreshEquipHook();
    void RefreshEquipRod();

    void EquipHookUpgrade(std::shared_ptr<HookItem> hook) { currentHook = std::move(hook); }
    void EquipRodUpgrade(std::shared_ptr<RodItem> rod) { currentRod = std::move(rod); }
    void EquipKnifeUpgrade(std::shared_ptr<Knife> knife) { currentKnife = std::move(knife); }

    void Awake() override;
    void Start() override;

private:
    // Asks the shop for the tier's item; without a shop the item in use is kept.
    void RefreshEquip(EquipTrack track, const char* name);
};
