#pragma once
// The handbook's chests, in display order: each opens at a total number of catches and pays
// coins once. The last row's threshold is the full scale of the handbook's progress bar.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct BoxInfo {
    int id = 0;
    int needFishCount = 0;
    int rewardMoney = 0;
};

class HandBookBox {
public:
    std::vector<BoxInfo> BoxInfos;

    // {"BoxInfos": [{"id":1, "needFishCount":5, "rewardMoney":100}, ...]}
    static std::shared_ptr<HandBookBox> FromJson(const nlohmann::json& json, const std::string& name);
};
