#pragma once
// The table of sea maps: each map's id, the name the travel dialog shows, and the map the
// dialog offers from it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

struct MapInfo {
    int id = 0;
    std::string mapName;
    int toMapID = 0;
};

class MapSO {
public:
    std::vector<MapInfo> mapInfos;

    // The rows by id, built from mapInfos on the first call and kept. A repeated id is logged
    // as an error and the later row is left out.
    const std::unordered_map<int, MapInfo>& GetMapDic();

    // {"mapInfos": [{"id": 101, "mapName": ..., "toMapID": 102}, ...]}; rows without an id are skipped.
    static std::shared_ptr<MapSO> FromJson(const nlohmann::json& json, const std::string& name);

private:
    std::unordered_map<int, MapInfo> mapDic;
    bool mapDicBuilt = false;
};
