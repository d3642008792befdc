/*
 * Reads the map table from JSON into a list of rows and, on first request, indexes that list by
 * id. FromJson fills the list and GetMapDic must come after it, since rows added later never reach
 * the index.
 */
#include "game/world/MapSO.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

const std::unordered_map<int, MapInfo>& MapSO::GetMapDic() {
    if (mapDicBuilt) return mapDic;
    // A flag rather than an emptiness test, so an empty table also counts as built.
    mapDicBuilt = true;
    for (const MapInfo& info : mapInfos) {
        if (!mapDic.emplace(info.id, info).second)
            eng::Log::Error("MapSO: map id {} is listed twice; the later row is left out", info.id);
    }
    return mapDic;
}

std::shared_ptr<MapSO> MapSO::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto maps = std::make_shared<MapSO>();
    auto rows = json.find("mapInfos");
    // A missing or malformed list still yields a usable, empty table; null is returned just for
    // JSON that is not an object.
    if (rows == json.end()) return maps;
    if (!rows->is_array()) {
        eng::Log::Warning("Data asset \"{}\": \"mapInfos\" should be a list of maps", name);
        return maps;
    }
    for (const auto& row : *rows) {
        MapInfo info;
        if (!row.is_object() || !AssetFields::Read(row, "id", info.id, name)) {
            eng::Log::Warning("Data asset \"{}\": map {} has no id and is skipped", name, eng::JsonForLog(row));
            continue;
        }
        AssetFields::Read(row, "mapName", info.mapName, name);
        AssetFields::Read(row, "toMapID", info.toMapID, name);
        maps->mapInfos.push_back(std::move(info));
    }
    return maps;
}
