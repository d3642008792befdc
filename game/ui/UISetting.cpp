/*
 * Keeps one shared settings object, loaded on demand by asset name, and builds such objects from
 * JSON.
 */
#include "game/ui/UISetting.h"

#include "engine/resources/Resources.h"
#include "game/core/AssetFields.h"

namespace Ostrelle::UI {

UISetting* UISetting::Instance() {
    if (!s_Instance) s_Instance = eng::Resources::Load<UISetting>(kAssetName);
    return s_Instance.get();
}

std::shared_ptr<UISetting> UISetting::FromJson(const nlohmann::json& json, const std::string& name) {
    // JSON refused here yields null, not a settings object with default values.
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto setting = std::make_shared<UISetting>();
    AssetFields::Read(json, "SINGMASK_SYSTEM", setting->SINGMASK_SYSTEM, name);
    return setting;
}

}  // namespace Ostrelle::UI
