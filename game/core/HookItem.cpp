/*
 * Turns a hook tier's JSON into a HookItem: ReadItemFields runs first, then the hook's own fields
 * are read, each keeping its class default, such as 1 for maxFishesHooked, when absent or
 * malformed.
 */
#include "game/core/HookItem.h"

#include "game/core/AssetFields.h"

std::shared_ptr<HookItem> HookItem::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto item = std::make_shared<HookItem>();
    item->ReadItemFields(json, name);
    AssetFields::Read(json, "damage", item->damage, name);
    AssetFields::Read(json, "maxFishesHooked", item->maxFishesHooked, name);
    AssetFields::Read(json, "gameObjectProjectile", item->gameObjectProjectile, name);
    AssetFields::Read(json, "upgradDamage", item->upgradDamage, name);
    return item;
}
