#pragma once
// One hook tier. Damage of a hit = damage + upgradDamage x hook level.
#include <memory>

#include "game/core/Item.h"

class HookItem : public Item {
public:
    float damage = 0;
    int maxFishesHooked = 1;
    std::string gameObjectProjectile;  // template of the hook object the launcher fires
    float upgradDamage = 0;

    // nullptr (logged) when the asset is not a JSON object.
    static std::shared_ptr<HookItem> FromJson(const nlohmann::json& json, const std::string& name);
};
