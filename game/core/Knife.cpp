/*
 * Builds a knife tier from JSON: a value that fails the object check gives nullptr, otherwise the
 * shared item fields are read first, then the knife's own.
 */
#include "game/core/Knife.h"

#include "game/core/AssetFields.h"

std::shared_ptr<Knife> Knife::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto item = std::make_shared<Knife>();
    item->ReadItemFields(json, name);
    AssetFields::Read(json, "knife_prefab", item->knife_prefab, name);
    AssetFields::Read(json, "maxSpeed", item->maxSpeed, name);
    AssetFields::Read(json, "damage", item->damage, name);
    AssetFields::Read(json, "upgradDamage", item->upgradDamage, name);
    return item;
}
