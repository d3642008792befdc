#pragma once
// One knife tier. Damage of a stroke = damage + upgradDamage x knife level.
#include <memory>

#include "game/core/Item.h"

class Knife : public Item {
public:
    std::string knife_prefab;  // template of the knife in the scaling scene
    int maxSpeed = 0;
    float damage = 0;
    float upgradDamage = 0;

    static std::shared_ptr<Knife> FromJson(const nlohmann::json& json, const std::string& name);
};
