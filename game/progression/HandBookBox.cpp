/*
 * Reads the chest table from a JSON asset. A root that is refused gives nullptr, while a missing
 * or mistyped list gives an empty table.
 */
#include "game/progression/HandBookBox.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

std::shared_ptr<HandBookBox> HandBookBox::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto boxes = std::make_shared<HandBookBox>();
    auto rows = json.find("BoxInfos");
    if (rows == json.end()) return boxes;
    if (!rows->is_array()) {
        eng::Log::Warning("Data asset \"{}\": \"BoxInfos\" should be a list of chests", name);
        return boxes;
    }
    for (const auto& row : *rows) {
        if (!row.is_object()) {
            eng::Log::Warning("Data asset \"{}\": chest {} is not an object and is skipped", name, eng::JsonForLog(row));
            continue;
        }
        // A new info for each row starts from zeros, so nothing carries over from the row before.
        BoxInfo info;
        AssetFields::Read(row, "id", info.id, name);
        AssetFields::Read(row, "needFishCount", info.needFishCount, name);
        AssetFields::Read(row, "rewardMoney", info.rewardMoney, name);
        // Rows are neither sorted nor checked for repeated ids; the asset's order is what readers
        // get.
        boxes->BoxInfos.push_back(info);
    }
    return boxes;
}
