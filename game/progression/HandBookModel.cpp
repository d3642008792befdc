/*
 * Keeps catches per fish id and claimed chests in memory, mirrored in the save system. Load
 * replaces both maps with the valid members of the stored texts; a change goes to its map first
 * and then through Save, which writes both texts. Members skipped while loading are therefore gone
 * from the store after the next save.
 */
#include "game/progression/HandBookModel.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/SaveSystem.h"

namespace {
// The stored text as a JSON object; an empty text or null is an empty table. Anything else
// that is not an object was not written by the game: warn and start the table afresh.
bool ParseTable(const std::string& key, const std::string& text, nlohmann::json& out) {
    // False tells Load to skip the member loop, which leaves the already cleared map empty.
    if (text.empty()) return false;
    std::string why;
    auto parsed = eng::ParseJsonLimited(text, &why);
    if (!parsed) {
        eng::Log::Warning("\"{}\" holds unreadable text ({} bytes: {}); the table starts empty", key, text.size(), why);
        return false;
    }
    out = std::move(*parsed);
    if (out.is_null()) return false;
    if (!out.is_object()) {
        eng::Log::Warning("\"{}\" holds no JSON object; the table starts empty", key);
        return false;
    }
    return true;
}

// Turns a member name back into a number, since JSON names are text. The caller shares one warning
// limit between bad names and bad values of the same table.
bool MemberId(const std::string& key, const std::string& name, int& id, eng::LimitedWarnings& bad) {
    if (AssetFields::ParseId(name, id)) return true;
    if (bad.Next()) eng::Log::Warning("\"{}\": member {} is not a decimal id and is skipped", key, eng::JsonForLog(name));
    return false;
}

// A table with many bad members names the first few and counts the rest.
void CountUnshown(const std::string& key, const eng::LimitedWarnings& bad) {
    if (bad.unshown() > 0) eng::Log::Warning("\"{}\": {} more bad members are skipped", key, bad.unshown());
}
}  // namespace

void HandBookModel::Load() {
    SaveSystem* save = GetSystem<SaveSystem>();
    // Both maps are cleared before any parsing, so a repeated Load cannot mix old entries with
    // stored ones.
    fishKillCountDic.clear();
    boxStatusDic.clear();

    nlohmann::json kills;
    if (ParseTable("fishKillCountDic", save->GetString("fishKillCountDic", ""), kills)) {
        eng::LimitedWarnings bad{10};
        for (auto it = kills.begin(); it != kills.end(); ++it) {
            int id = 0;
            if (!MemberId("fishKillCountDic", it.key(), id, bad)) continue;
            int count = 0;
            // A count of 0 is refused too: a kind never caught has no entry, and the first catch
            // stores 1.
            if (!AssetFields::AsInt(it.value(), count) || count < 1) {
                if (bad.Next())
                    eng::Log::Warning("\"fishKillCountDic\": count {} of id {} is not a catch count and is skipped",
                                      eng::JsonForLog(it.value()), id);
                continue;
            }
            fishKillCountDic[id] = count;
        }
        CountUnshown("fishKillCountDic", bad);
    }

    nlohmann::json boxes;
    if (ParseTable("boxStatusDic", save->GetString("boxStatusDic", ""), boxes)) {
        eng::LimitedWarnings bad{10};
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            int id = 0;
            if (!MemberId("boxStatusDic", it.key(), id, bad)) continue;
            // Only true is kept. An unclaimed chest has no entry, so a stored false counts as a
            // bad member.
            if (!it.value().is_boolean() || !it.value().get<bool>()) {
                if (bad.Next())
                    eng::Log::Warning("\"boxStatusDic\": value {} of id {} is not a claim and is skipped",
                                      eng::JsonForLog(it.value()), id);
                continue;
            }
            boxStatusDic[id] = true;
        }
        CountUnshown("boxStatusDic", bad);
    }
}

void HandBookModel::Save() {
    nlohmann::json kills = nlohmann::json::object();
    // JSON member names must be strings: id 3 with 7 catches is stored as {"3":7}.
    for (const auto& [id, count] : fishKillCountDic) kills[std::to_string(id)] = count;
    nlohmann::json boxes = nlohmann::json::object();
    for (const auto& [id, claimed] : boxStatusDic) boxes[std::to_string(id)] = claimed;

    SaveSystem* save = GetSystem<SaveSystem>();
    // The batch has to live until both strings are set; it ends with the function.
    SaveSystem::Batch both;
    save->SetString("fishKillCountDic", kills.dump());
    save->SetString("boxStatusDic", boxes.dump());
}

void HandBookModel::AddFishKilledCount(int id) {
    auto it = fishKillCountDic.find(id);
    if (it != fishKillCountDic.end()) {
        // At the int maximum the count stays put, because one more would be a signed overflow,
        // which is undefined.
        if (it->second < std::numeric_limits<int>::max()) ++it->second;
        eng::Log::Info("捕鱼：id:{},次数{}", id, it->second);
    } else {
        fishKillCountDic[id] = 1;
        eng::Log::Info("第一次捕鱼");
    }
    Save();
}

int HandBookModel::GetFishKilledCount() const {
    // Summing in 64 bits lets the total pass the int range before it is cut: two kinds with
    // 2000000000 catches each give 2147483647.
    int64_t total = 0;
    for (const auto& [id, count] : fishKillCountDic) {
        total += count;
        if (total >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(total);
}

// Claiming the same chest again leaves the map as it is but still saves.
void HandBookModel::SetBoxSatus(int id) {
    boxStatusDic[id] = true;
    Save();
}
