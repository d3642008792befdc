// Every kind of data asset, each field in turn replaced by a value nested far too deep or by a
// long value nested just within the limit: the first is refused as it is read, the second
// loads as far as it can; neither crashes, and no log line carries the value whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/StateObjects.h"
#include "game/core/FishItem.h"
#include "game/core/HookItem.h"
#include "game/core/Knife.h"
#include "game/core/RodItem.h"
#include "game/progression/FishHandBook.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/ShipSo.h"
#include "game/progression/ShopManager.h"
#include "game/progression/SkinSO.h"
#include "game/scaling/Customer.h"
#include "game/ui/UISetting.h"
#include "game/world/MapSO.h"

namespace {

namespace fs = std::filesystem;

// Each instantiation has the same signature, so assets of unrelated types fit one table of
// loaders. The loaded object itself is dropped; only null or not null comes back.
template <class T>
bool Loads(const std::string& name) {
    return eng::Resources::Load<T>(name) != nullptr;
}

// The shop tables live on a component, not on an asset type that Resources::Load can return, so
// the JSON is read raw and poured into a new ShopManager. False means the file gave no JSON at
// all; bad rows inside a readable file still give true.
bool LoadsShop(const std::string& name) {
    auto data = eng::Resources::LoadJson(name);
    if (!data) return false;
    auto* shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    StateObjects::FillShopTables(*shop, *data, name);
    return true;
}

// One row ties an asset name, which is also its path under data without ".json", to the loader
// that reads it.
struct Kind {
    const char* asset;
    std::function<bool(const std::string&)> load;
};

TEST(DamagedAssets, DeepOrLongFieldsInEveryKindAreRefusedOrCutNeverACrash) {
    const Kind kinds[] = {
        {"items/fish/Carp", Loads<FishItem>},      {"items/hooks/Hook1", Loads<HookItem>},
        {"items/rods/Rod1", Loads<RodItem>},       {"items/knives/Knife1", Loads<Knife>},
        {"items/ships/Ship1", Loads<ShipSo>},      {"SkinData", Loads<SkinSO>},
        {"MapSO", Loads<MapSO>},                   {"FishHandBookData", Loads<FishHandBook>},
        {"HandBookBoxData", Loads<HandBookBox>},   {"UISetting", Loads<Ostrelle::UI::UISetting>},
        {"customers/Cook", Loads<Customer>},       {"animators/Customer", Loads<eng::AnimatorController>},
        {"ShopUpgradeData", LoadsShop},
    };
    // The process id keeps test processes that run side by side out of each other's folder, and
    // remove_all clears what an earlier run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("fb_damaged_assets_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // This copy has to come before SetRoot, because root() must still name the real assets. From
    // then on the test overwrites its own copies.
    fs::copy(fs::path(eng::Resources::root()) / "data", root / "data", fs::copy_options::recursive);
    eng::Resources::SetRoot(root.string());
    eng::Engine engine;

    // The brackets balance, 200000 each way, so the text is well-formed JSON and depth is the one
    // ground for refusing it.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Sixty levels stay within the depth limit, so the 10000 characters reach the field readers
    // and could end up in a log message.
    const std::string longButReadable = std::string(60, '[') + "\"" + std::string(10000, 'x') + "\"" + std::string(60, ']');
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.asset);
        const fs::path file = root / "data" / (std::string(kind.asset) + ".json");
        std::ifstream in(file);
        const nlohmann::json original = nlohmann::json::parse(in);
        // An empty object would give the field loop nothing to do, and the kind would pass without
        // being tested.
        ASSERT_TRUE(original.is_object());
        ASSERT_FALSE(original.empty());
        for (const auto& [field, value] : original.items()) {
            SCOPED_TRACE(field);
            for (const std::string* replacement : {&deep, &longButReadable}) {
                nlohmann::json damaged = original;
                damaged[field] = "@@";
                // A short marker is dumped and then swapped for the replacement in the text, so
                // the deep nest is never built as a json value. The 4 is the length of the marker
                // with its two quotes.
                std::string text = damaged.dump();
                text.replace(text.find("\"@@\""), 4, *replacement);
                // The stream is a temporary: it is flushed and closed at the end of this
                // statement, before the loader opens the file.
                std::ofstream(file, std::ios::trunc) << text;
                // The same name is loaded again for each field and replacement; a cached result
                // would hide the text just written.
                eng::Resources::ClearCache();
                eng::LogCapture log;
                const bool loaded = kind.load(kind.asset);
                // The loop runs over pointers, so the address tells which replacement is in use.
                // For the long value either result of the load passes; only the log lines are
                // checked.
                if (replacement == &deep) {
                    EXPECT_FALSE(loaded);
                    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nested deeper than"));
                }
                // With 10000 characters in the value, a line under 500 cannot hold it whole. The
                // failure message is cut to 500 as well.
                for (const eng::LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 500u) << line.text.substr(0, 500);
            }
        }
        // Puts the whole asset back, so the kinds after this one do not run beside a damaged file.
        std::ofstream(file, std::ios::trunc) << original.dump();
    }
    eng::Resources::SetRoot("");
    fs::remove_all(root);
}

// Each case fills one table with 1000 copies of a row of the wrong shape and checks that the log
// stays short however many rows fail.
TEST(DamagedAssets, AFileOfManyBadRowsNamesTheFirstFewAndCountsTheRest) {
    struct Case {
        const char* asset;
        const char* table;
        nlohmann::json badRow;
        std::function<bool(const std::string&)> load;
    };
    const Case cases[] = {
        {"SkinData", "SkinUnitModelList", 1, Loads<SkinSO>},
        {"MapSO", "mapInfos", nlohmann::json::object(), Loads<MapSO>},
        {"ShopUpgradeData", "HookUpgrades", "x", LoadsShop},
    };
    const fs::path root = fs::temp_directory_path() / ("fb_bad_rows_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    eng::Resources::SetRoot(root.string());
    eng::Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        nlohmann::json data = nlohmann::json::object();
        data[c.table] = nlohmann::json::array();
        for (int i = 0; i < 1000; ++i) data[c.table].push_back(c.badRow);
        std::ofstream(root / "data" / (std::string(c.asset) + ".json"), std::ios::trunc) << data.dump();
        eng::Resources::ClearCache();
        eng::LogCapture log;
        c.load(c.asset);
        // The closing count line starts with the same prefix, so 11 is ten named rows plus that
        // line, and 1000 - 10 leaves the 990 it reports.
        EXPECT_EQ(log.Count(std::string("Data asset \"") + c.asset + "\""), 11);
        EXPECT_EQ(log.Count(std::string("Data asset \"") + c.asset + "\": 990 more warnings and errors are not shown"), 1);
        // The next file starts counting afresh.
        log.Clear();
        eng::Log::Warning("after the file");
        EXPECT_TRUE(log.Contains("after the file"));
    }
    eng::Resources::SetRoot("");
    fs::remove_all(root);
}

}  // namespace
