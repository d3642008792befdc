/*
 * Reads a kind of fish from its JSON asset and makes the separate copies that play works on.
 * FromJson builds the shared fish once; Clone then gives each catch its own object, so scaling one
 * leaves the asset and other catches alone.
 */
#include "game/core/FishItem.h"

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

std::shared_ptr<FishItem> FishItem::Clone() const {
    auto copy = std::make_shared<FishItem>(*this);
    // The copy constructor brings every field along, value included; only this flag is cleared,
    // even if the asset sets it.
    copy->scaled = false;
    return copy;
}

std::shared_ptr<FishItem> FishItem::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto fish = std::make_shared<FishItem>();
    // Results are ignored on purpose: a field that is absent or malformed keeps its class default,
    // such as 7 for camSize.
    AssetFields::Read(json, "id", fish->id, name);
    AssetFields::Read(json, "fishName", fish->fishName, name);
    AssetFields::Read(json, "scaled", fish->scaled, name);
    AssetFields::Read(json, "sprite", fish->sprite, name);
    AssetFields::Read(json, "camSize", fish->camSize, name);
    AssetFields::Read(json, "scaleValue", fish->scaleValue, name);
    AssetFields::Read(json, "scaleDurability", fish->scaleDurability, name);
    AssetFields::Read(json, "scalingPrefab", fish->scalingPrefab, name);
    AssetFields::Read(json, "helpText", fish->helpText, name);
    AssetFields::Read(json, "rarity", fish->rarity, name);
    AssetFields::Read(json, "uiDisplay", fish->uiDisplay, name);
    AssetFields::Read(json, "uiDisplayShadow", fish->uiDisplayShadow, name);
    AssetFields::Read(json, "icon", fish->icon, name);
    AssetFields::Read(json, "icon_Outline", fish->icon_Outline, name);
    // The worth is earned by scaling a caught clone; an asset that names one is ignored.
    if (json.contains("value")) eng::Log::Warning("Data asset \"{}\": \"value\" is set by scaling and is ignored", name);
    return fish;
}
