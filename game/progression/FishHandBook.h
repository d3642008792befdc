#pragma once
// The kinds of fish the handbook shows, in display order. Each entry names a fish asset, so the
// handbook and the sea share one FishItem per kind.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/FishItem.h"

class FishHandBook {
public:
    std::vector<std::shared_ptr<FishItem>> Data;

    // {"Data": ["items/fish/Carp", ...]}; entries that name no fish asset are logged and left out.
    static std::shared_ptr<FishHandBook> FromJson(const nlohmann::json& json, const std::string& name);
};
