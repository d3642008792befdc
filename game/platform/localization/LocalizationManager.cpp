/*
 * Turns one XML dictionary into a key-to-text table and answers lookups from it. The language
 * field selects both the resource path and the Dictionary elements that are read, so it must be
 * set before loading. Loads add to the same table until RemoveAllRawStrings empties it.
 */
#include "game/platform/localization/LocalizationManager.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/resources/Resources.h"

namespace Quillmere {

bool LocalizationManager::LoadDictionary(const std::string& name) {
    if (name.empty()) {
        eng::Log::Warning("Dictionary name is invalid.");
        return false;
    }
    // For ChineseSimplified and "Default" this gives
    // "Localization/ChineseSimplified/Dictionaries/Default"; the extension is added only for the
    // load, so log lines show the path without it.
    const std::string path = "Localization/" + ToString(language) + "/Dictionaries/" + name;
    std::optional<std::string> text = eng::Resources::LoadText(path + ".xml");
    if (!text) {
        eng::Log::Error("没有语言配置：{0}", path);
        return false;
    }
    return ParseData(*text, path);
}

bool LocalizationManager::ParseData(std::string_view text, const std::string& path) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        eng::Log::Warning("Can not parse dictionary data with exception '{0}'.", eng::SafeLogText(parsed.description()));
        return false;
    }
    const std::string current = ToString(language);
    // A missing root element yields an empty node, so the loop does nothing and the parse still
    // counts as successful.
    for (pugi::xml_node dictionary : doc.child("Dictionaries").children("Dictionary")) {
        if (current != dictionary.attribute("Language").value()) continue;
        for (pugi::xml_node s : dictionary.children("String")) {
            const std::string key = s.attribute("Key").value();
            // The check also covers keys from earlier loads, so loading the same dictionary twice
            // without clearing fails at its first key.
            if (key.empty() || strings_.count(key)) {
                eng::Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", eng::SafeLogText(key));
                return false;
            }
            strings_.emplace(key, s.attribute("Value").value());
        }
    }
    eng::Log::Info("解析语言配置{0}成功.", path);
    return true;
}

// The pointer refers into the table: adding keys leaves it valid, but RemoveAllRawStrings ends its
// life.
const std::string* LocalizationManager::GetRawString(const std::string& key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? nullptr : &it->second;
}

std::string LocalizationManager::GetString(const std::string& key, const std::vector<std::string>& args) const {
    if (key.empty()) {
        eng::Log::Error("Key is invalid.");
        return "<NoKey>";
    }
    const std::string* raw = GetRawString(key);
    if (!raw) return "<NoKey>" + key;
    std::string error;
    std::optional<std::string> filled = eng::TextFormat::Positional(*raw, args, &error);
    if (filled) return *filled;
    // Key "K", text "T", arguments "1" and "2" and error "E" give "<Error>K,T,1,2,E".
    std::string out = "<Error>" + key + "," + *raw;
    for (const std::string& a : args) out += "," + a;
    return out + "," + error;
}

}  // namespace Quillmere
