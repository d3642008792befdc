/*
 * Turns the JSON of one ship asset into a ShipSo field by field; only a root refused by the object
 * check gives nullptr.
 */
#include "game/progression/ShipSo.h"

#include "game/core/AssetFields.h"

std::shared_ptr<ShipSo> ShipSo::FromJson(const nlohmann::json& json, const std::string& assetName) {
    if (!AssetFields::IsObject(json, assetName)) return nullptr;
    auto ship = std::make_shared<ShipSo>();
    AssetFields::Read(json, "id", ship->id, assetName);
    // The name field is the text the shop shows; assetName is passed along separately with each
    // read.
    AssetFields::Read(json, "name", ship->name, assetName);
    AssetFields::Read(json, "desc", ship->desc, assetName);
    AssetFields::Read(json, "cost", ship->cost, assetName);
    AssetFields::Read(json, "upgradeCount", ship->upgradeCount, assetName);
    AssetFields::Read(json, "Sprite", ship->Sprite, assetName);
    AssetFields::Read(json, "shipPrefab", ship->shipPrefab, assetName);
    return ship;
}
