/*
 * Turns a JSON asset into the skin list, keeping the order of the rows. Faulty rows are logged and
 * skipped one at a time, so one bad entry does not cost the others.
 */
#include "game/progression/SkinSO.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

std::shared_ptr<SkinSO> SkinSO::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto skins = std::make_shared<SkinSO>();
    auto rows = json.find("SkinUnitModelList");
    // A missing or malformed list gives an empty table, whereas a root that is not an object gives
    // null; callers can tell the two apart.
    if (rows == json.end()) return skins;
    if (!rows->is_array()) {
        eng::Log::Warning("Data asset \"{}\": \"SkinUnitModelList\" should be a list of skins", name);
        return skins;
    }
    for (const auto& row : *rows) {
        if (!row.is_object()) {
            eng::Log::Warning("Data asset \"{}\": skin {} is not an object and is skipped", name, eng::JsonForLog(row));
            continue;
        }
        SkinUnitModel skin;
        // The id is a preference key: a skin without one could not record being owned.
        if (!AssetFields::Read(row, "id", skin.id, name) || skin.id.empty()) {
            eng::Log::Warning("Data asset \"{}\": skin {} has no id and is skipped", name, eng::JsonForLog(row));
            continue;
        }
        // Only the id decides whether a row is kept; the results of these reads are ignored. The
        // skin is created anew for each row, so nothing carries over from the one before.
        AssetFields::Read(row, "name", skin.name, name);
        AssetFields::Read(row, "sprite", skin.sprite, name);
        AssetFields::Read(row, "UIDisplay", skin.UIDisplay, name);
        AssetFields::Read(row, "cost", skin.cost, name);
        AssetFields::Read(row, "animatorControllerName", skin.animatorControllerName, name);
        AssetFields::Read(row, "isFree", skin.isFree, name);
        skins->SkinUnitModelList.push_back(std::move(skin));
    }
    return skins;
}
