#pragma once
// The kit's texts by key for the current language, read from XML dictionaries:
//
//     <Dictionaries>
//       <Dictionary Language="ChineseSimplified">
//         <String Key="Game.Title" Value="..."/>
//       </Dictionary>
//     </Dictionaries>
//
// Only the dictionaries of the current language are read. A key met twice stops the reading
// there (the keys read before stay); text that is not XML adds nothing.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/platform/settings/KitEnums.h"

namespace Quillmere {

class LocalizationManager {
public:
    Language language = Language::Unspecified;

    // Loads "Localization/{language}/Dictionaries/{name}" from the resources and reads it.
    bool LoadDictionary(const std::string& name);
    // Reads dictionary text; path only names it in the log.
    bool ParseData(std::string_view text, const std::string& path);

    bool HasRawString(const std::string& key) const { return strings_.count(key) != 0; }
    const std::string* GetRawString(const std::string& key) const;
    // The text under key with the arguments filled in; "<NoKey>key" when it is missing;
    // "<Error>key,text,arguments...,error" when the text cannot be filled.
    std::string GetString(const std::string& key, const std::vector<std::string>& args = {}) const;
    void RemoveAllRawStrings() { strings_.clear(); }
    size_t count() const { return strings_.size(); }

private:
    std::unordered_map<std::string, std::string> strings_;
};

}  // namespace Quillmere
