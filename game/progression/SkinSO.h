#pragma once
// The player's skins, in display order.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct SkinUnitModel {
    std::string id;  // also the preference key of its ownership record
    std::string name;
    std::string sprite;     // row picture (sprite name)
    std::string UIDisplay;  // large preview (sprite name)
    int cost = 0;
    std::string animatorControllerName;
    bool isFree = false;
};

class SkinSO {
public:
    std::vector<SkinUnitModel> SkinUnitModelList;

    // {"SkinUnitModelList": [{"id": ..., "name": ..., ...}, ...]}; rows without an id are skipped.
    static std::shared_ptr<SkinSO> FromJson(const nlohmann::json& json, const std::string& name);
};
