#pragma once
// A coin bag in the sea (tagged "Collectable", with a trigger collider). Hidden from its wake
// on; at every cast it shows itself by chance, and the hook touching it pays its value into
// the player's money. A bag that remembers its collection (needSave) pays half at each later
// showing: half, a quarter, ... down to nothing.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class SaveSystem;

class MoneyBag : public eng::Component {
public:
    // Scene data.
    int32_t id = 0;
    int32_t value = 0;
    bool needSave = false;
    int32_t rarity = 50;  // percent chance of showing at a cast

    // The preference key of a bag id: "MoneyBag" followed by the id in decimal.
    static std::string PrefsKey(int32_t bagId);

    // Rolls whether the bag shows; run at every cast. A bag still showing is rolled again.
    void Spawn();
    // Pays the bag out and hides it. A bag that is not showing has nothing to pay.
    void GetMoney();

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    SaveSystem* saveSystem = nullptr;  // the container's, which outlives every scene
};
