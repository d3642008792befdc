#pragma once
// One rod tier. Time under water = maxDepthTime + upgradDepthTime x rod level.
#include <memory>

#include "game/core/Item.h"

class RodItem : public Item {
public:
    float maxDepthTime = 0;  // seconds
    int retractionSpeed = 0;
    int hookMoveSpeed = 0;
    int speed = 0;
    float upgradDepthTime = 0;  // seconds

    static std::shared_ptr<RodItem> FromJson(const nlohmann::json& json, const std::string& name);
};
