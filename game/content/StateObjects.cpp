/*
 * Builds the objects that hold the game's state and fills the shop's upgrade tables from a JSON
 * asset. BuildStateObjects suspends wakes, creates the objects, passes the loaded data to
 * FillShopTables and then resumes wakes. Hooks, rods and knives go through the shared
 * FillItemTrack, while ships have a simpler row format and are read directly. A bad row costs only
 * that one tier: it is logged and skipped, and reading goes on.
 */
#include "game/content/StateObjects.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/AssetFields.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopManager.h"

namespace StateObjects {

namespace {
// Looks up one table. A missing table gives null silently, one of the wrong type gives null with
// an error in the log. The result points into data, so it is valid only as long as data lives.
const nlohmann::json* Rows(const nlohmann::json& data, const char* table, const std::string& assetName) {
    auto it = data.find(table);
    if (it == data.end()) return nullptr;
    if (!it->is_array()) {
        eng::Log::Error("Data asset \"{}\": \"{}\" should be a list", assetName, table);
        return nullptr;
    }
    return &*it;
}

// One item tier row: {"<field>": "<item asset>", "cost": n}.
template <class ItemT, class Row>
void FillItemTrack(std::vector<Row>& out, std::shared_ptr<ItemT> Row::*item, const nlohmann::json& data,
                   const char* table, const char* field, const std::string& assetName) {
    // Cleared before the lookup, so a missing or malformed table leaves the track empty and no old
    // tiers behind.
    out.clear();
    const nlohmann::json* rows = Rows(data, table, assetName);
    if (!rows) return;
    for (const auto& row : *rows) {
        std::string itemName;
        if (!row.is_object() || !AssetFields::Read(row, field, itemName, assetName)) {
            eng::Log::Error("Data asset \"{}\": {} row {} names no {} asset and is left out", assetName, table,
                            eng::JsonForLog(row), field);
            continue;
        }
        // The member pointer picks the field to fill, which lets one function serve three row
        // types.
        Row r;
        r.*item = eng::Resources::Load<ItemT>(itemName);
        if (!(r.*item)) {
            eng::Log::Error("Data asset \"{}\": {} asset \"{}\" could not be loaded; its tier is left out", assetName,
                            field, itemName);
            continue;
        }
        AssetFields::Read(row, "cost", r.cost, assetName);
        // Tiers keep the order of the asset, and a skipped row closes the gap: if the second of
        // three cannot be loaded, the third ends up at index 1.
        out.push_back(std::move(r));
    }
}
}  // namespace

void FillShopTables(ShopManager& shop, const nlohmann::json& data, const std::string& assetName) {
    eng::LimitedLogScope problems("Data asset \"" + eng::SafeLogText(assetName) + "\"");
    // Returns before any table is cleared, so data that is not an object leaves the shop as it
    // was.
    if (!AssetFields::IsObject(data, assetName)) return;
    FillItemTrack(shop.HookUpgrades, &HookUpgrade::hook, data, "HookUpgrades", "hook", assetName);
    FillItemTrack(shop.RodUpgrades, &RodUpgrade::rod, data, "RodUpgrades", "rod", assetName);
    FillItemTrack(shop.KnifeUpgrades, &KnifeUpgrade::knife, data, "KnifeUpgrades", "knife", assetName);

    shop.ShipUpgrades.clear();
    if (const nlohmann::json* ships = Rows(data, "ShipUpgrades", assetName)) {
        for (const auto& entry : *ships) {
            if (!entry.is_string()) {
                eng::Log::Error("Data asset \"{}\": ship entry {} is not an asset name and is left out", assetName,
                                eng::JsonForLog(entry));
                continue;
            }
            auto ship = eng::Resources::Load<ShipSo>(entry.get<std::string>());
            if (!ship) {
                eng::Log::Error("Data asset \"{}\": ship asset \"{}\" could not be loaded; its tier is left out",
                                assetName, entry.get<std::string>());
                continue;
            }
            shop.ShipUpgrades.push_back(std::move(ship));
        }
    }
}

void BuildStateObjects() {
    // Held back so that the shop's tables are in place when it wakes and checks them.
    eng::Engine& engine = eng::Engine::Get();
    // Must be paired with ResumeWakes below; an early return in between would leave wakes
    // suspended.
    engine.SuspendWakes();

    eng::GameObject* audioObject = eng::GameObject::Create("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    // Both sources sit on the same object, so the two fields are what tells the one-shot channel
    // from the looping one.
    audio->Sound2 = audioObject->AddComponent<eng::AudioSource>();
    audio->LoopSound = audioObject->AddComponent<eng::AudioSource>();
    audio->LoopSound->loop = true;

    eng::GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    eng::GameObject::Create("PlayerInventory")->AddComponent<PlayerInventory>();

    auto* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    if (auto data = eng::Resources::LoadJson(kShopUpgradeData)) FillShopTables(*shop, *data, kShopUpgradeData);

    engine.ResumeWakes();
}

}  // namespace StateObjects
