/*
 * Builds the handbook's fish list from a JSON asset. Only a root that fails the object check gives
 * nullptr; a missing or mistyped list gives an empty book, and bad entries are dropped singly
 * while the rest keep their order.
 */
#include "game/progression/FishHandBook.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/AssetFields.h"

std::shared_ptr<FishHandBook> FishHandBook::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!AssetFields::IsObject(json, name)) return nullptr;
    auto book = std::make_shared<FishHandBook>();
    auto data = json.find("Data");
    // A missing "Data" is accepted without a warning, unlike one of the wrong type.
    if (data == json.end()) return book;
    if (!data->is_array()) {
        eng::Log::Warning("Data asset \"{}\": \"Data\" should be a list of fish asset names", name);
        return book;
    }
    for (const auto& entry : *data) {
        if (!entry.is_string()) {
            eng::Log::Warning("Data asset \"{}\": entry {} is not a fish asset name and is skipped", name, eng::JsonForLog(entry));
            continue;
        }
        auto fish = eng::Resources::Load<FishItem>(entry.get<std::string>());
        if (!fish) {
            eng::Log::Error("Data asset \"{}\": fish \"{}\" could not be loaded and is skipped", name,
                            eng::SafeLogText(entry.get<std::string>()));
            continue;
        }
        // Only loaded fish get this far, so this loader puts no null into Data.
        book->Data.push_back(std::move(fish));
    }
    return book;
}
