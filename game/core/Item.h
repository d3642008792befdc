#pragma once
// Common base of the equipment tiers (hook, rod, knife): what the shop shows of them.
// Images are sprite names, resolved by whoever draws them.
#include <nlohmann/json.hpp>
#include <string>

class Item {
public:
    virtual ~Item() = default;

    std::string DisplayName;
    std::string Desc;
    std::string DisplayImage;  // sprite name

    std::string ToString() const { return DisplayName; }

protected:
    // Fills the three shared fields from an asset's JSON object.
    void ReadItemFields(const nlohmann::json& json, const std::string& asset);
};
