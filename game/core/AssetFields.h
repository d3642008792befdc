#pragma once
// Reading the fields of a data asset. Assets are hand-edited JSON: a field that is absent
// keeps the value the class gives it, and a field of the wrong kind is logged (with the
// asset's name, so the file can be found) and keeps that value too. Nothing here throws.
#include <nlohmann/json.hpp>
#include <string>

namespace AssetFields {

// True when json is an object; otherwise logs an error naming the asset.
bool IsObject(const nlohmann::json& json, const std::string& asset);

// Each returns true when the field was present and taken.
bool Read(const nlohmann::json& json, const char* field, std::string& out, const std::string& asset);
bool Read(const nlohmann::json& json, const char* field, int& out, const std::string& asset);
bool Read(const nlohmann::json& json, const char* field, float& out, const std::string& asset);
bool Read(const nlohmann::json& json, const char* field, bool& out, const std::string& asset);

// An integer JSON value that fits in 32 bits.
bool AsInt(const nlohmann::json& value, int& out);

// A decimal integer member name ("12", "-3") that fits in 32 bits, and nothing else.
bool ParseId(const std::string& text, int& out);

}  // namespace AssetFields
