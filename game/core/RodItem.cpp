/*
 * Builds a rod tier from a JSON object, the fields shared by items first and the rod's own numbers
 * after them, or returns null when AssetFields does not accept the JSON as an object.
 */
#include "game/core/RodItem.h"

#include "game/core/AssetFields.h"

std::shared_ptr<RodItem> RodItem::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto item = std::make_shared<RodItem>();
    item->ReadItemFields(json, name);
    AssetFields::Read(json, "maxDepthTime", item->maxDepthTime, name);
    AssetFields::Read(json, "retractionSpeed", item->retractionSpeed, name);
    AssetFields::Read(json, "hookMoveSpeed", item->hookMoveSpeed, name);
    AssetFields::Read(json, "speed", item->speed, name);
    AssetFields::Read(json, "upgradDepthTime", item->upgradDepthTime, name);
    return item;
}
