/*
 * Passes each shared field to AssetFields::Read under a key spelled like the member, with the
 * asset's name.
 */
#include "game/core/Item.h"

#include "game/core/AssetFields.h"

void Item::ReadItemFields(const nlohmann::json& json, const std::string& asset) {
    AssetFields::Read(json, "DisplayName", DisplayName, asset);
    AssetFields::Read(json, "Desc", Desc, asset);
    AssetFields::Read(json, "DisplayImage", DisplayImage, asset);
}
