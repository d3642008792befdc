#pragma once
// One kind of fish. The asset is shared and never changed by play: a catch stores a Clone,
// and only the clone is scaled and given a value.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class FishItem {
public:
    int id = 0;  // the kind of fish: key of the handbook's catch counts
    std::string fishName;
    bool scaled = false;
    std::string sprite;
    float camSize = 7;
    int scaleValue = 1;
    int scaleDurability = 1;
    int value = 0;  // worth once scaled; never read from the asset
    std::string scalingPrefab;  // template laid on the scaling board
    std::string helpText;
    int rarity = 0;
    std::string uiDisplay;
    std::string uiDisplayShadow;
    std::string icon;
    std::string icon_Outline;

    // A new in-memory fish with every field of this one, except that it is not scaled.
    std::shared_ptr<FishItem> Clone() const;
    void SetValue(int newValue) { value = newValue; }

    static std::shared_ptr<FishItem> FromJson(const nlohmann::json& json, const std::string& name);
};
