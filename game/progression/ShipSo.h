#pragma once
// One ship tier: what the shop shows, its price per level and the boat model it brings.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class ShipSo {
public:
    std::string id;
    std::string name;
    std::string desc;
    int cost = 0;
    int upgradeCount = 0;  // kept with the asset; every tier has 5 levels whatever it says
    std::string Sprite;       // sprite name
    std::string shipPrefab;   // template of the boat model

    static std::shared_ptr<ShipSo> FromJson(const nlohmann::json& json, const std::string& assetName);
};
