// The map table, the travel's choice of map and the wipe's direct setters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StateTestFixture.h"
#include "game/world/CircularTransitionController.h"
#include "game/world/MapManager.h"
#include "game/world/MapModel.h"
#include "game/world/MapSO.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"

namespace {

// Only 101 leads to 102. Ids that no map has, such as 0 or -1, fall back to 101 instead of
// failing.
TEST(MapManagerTravel, GoesTo102From101AndTo101FromAnyOther) {
    const struct {
        int from, to;
    } cases[] = {{101, 102}, {102, 101}, {0, 101}, {103, 101}, {-1, 101}};
    for (const auto& c : cases) EXPECT_EQ(MapManager::TravelTarget(c.from), c.to) << "from " << c.from;
}

TEST(MapSOTable, RowsByIdAreBuiltOnceAndARepeatedIdKeepsTheFirstAndIsLogged) {
    eng::LogCapture log;
    auto table = MapSO::FromJson(nlohmann::json::parse(R"({"mapInfos": [
        {"id": 101, "mapName": "近海", "toMapID": 102},
        {"mapName": "无名"},
        {"id": 102, "mapName": "珊瑚礁", "toMapID": 101},
        {"id": 101, "mapName": "重复", "toMapID": 101}]})"),
                                 "MapSO");
    ASSERT_TRUE(table);
    // The two faulty rows go at different stages. Parsing drops the one without an id, 4 to 3,
    // while the repeated 101 stays in the list and is left out when the dictionary is built, 3 to
    // 2.
    EXPECT_EQ(table->mapInfos.size(), 3u);  // the row without an id is skipped
    const auto& rows = table->GetMapDic();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "101"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(101).mapName, "近海");
    EXPECT_EQ(rows.at(101).toMapID, 102);
    EXPECT_EQ(rows.at(102).toMapID, 101);

    // The dictionary is built at the first GetMapDic call and then reused, so a row added later is
    // in mapInfos but cannot be looked up by id.
    table->mapInfos.push_back({104, "后来", 101});
    EXPECT_EQ(&table->GetMapDic(), &rows);
    EXPECT_EQ(table->GetMapDic().count(104), 0u);
}

class WipeTest : public StateTest {
protected:
    // The image is added before the controller, which works on its material. The step gives the
    // controller its first frame, so tests start with the material in place.
    void SetUp() override {
        StateTest::SetUp();
        auto* rect = eng::ui::RectTransform::Create("Wipe");
        image = rect->gameObject()->AddComponent<eng::ui::Image>();
        wipe = rect->gameObject()->AddComponent<CircularTransitionController>();
        engine.Step();
    }
    // Runs from 0, fully closed, to 1, fully open. FadeIn lowers it and FadeOut raises it.
    float Progress() const { return wipe->transitionMaterial()->GetFloat("_Progress"); }

    // Plain pointers: both components belong to the Wipe object, and the fixture does not delete
    // them.
    eng::ui::Image* image = nullptr;
    CircularTransitionController* wipe = nullptr;
};

TEST_F(WipeTest, StartsClearAndSettingTheProgressStopsARunningWipeAndClamps) {
    ASSERT_TRUE(image->material);
    EXPECT_EQ(Progress(), 1);

    bool finished = false;
    wipe->FadeIn([&] { finished = true; }, 2.5f);
    // Few enough frames to catch the wipe midway, with its routine still set.
    engine.RunFrames(5);
    EXPECT_LT(Progress(), 1);
    ASSERT_TRUE(wipe->transitionRoutine);

    // Out of range on purpose: 1.7 becomes 1, and -0.5 further down becomes 0. Setting the value
    // also ends the routine, and the finish callback of a stopped wipe is not called.
    wipe->SetTransitionProgress(1.7f);
    EXPECT_FALSE(wipe->transitionRoutine);
    EXPECT_EQ(Progress(), 1);
    engine.RunFrames(60);
    EXPECT_EQ(Progress(), 1);  // the stopped wipe does not move it again
    EXPECT_FALSE(finished);

    wipe->SetTransitionProgress(-0.5f);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(WipeTest, AWipeStartedWhenTheLastOneFinishesRunsToItsEnd) {
    // Closing, then opening from the closing wipe's finish, as a change of map does.
    bool opened = false;
    // The second wipe starts inside the first one's finish callback. The finishing wipe must not
    // clear transitionRoutine after that call, or it would lose the handle of the new one.
    wipe->FadeIn([&] { wipe->FadeOut([&] { opened = true; }, 2.5f); }, 2.5f);
    engine.RunFrames(60);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Progress(), 1);
    EXPECT_FALSE(wipe->transitionRoutine);
}

// A change to a given sea: the wipe closes at speed 1, the sea is swapped behind it, and the
// wipe opens again at the same speed.
TEST_F(WipeTest, ChangeMapSwapsTheSeaBehindTheClosedWipe) {
    auto* manager = eng::GameObject::Create("MapManager")->AddComponent<MapManager>();
    // Set before the first step, so the manager has its wipe from its first frame on.
    manager->m_FadeCircularTransitionController = wipe;
    std::vector<int> loads;
    // Registered before that step too, or the load of 101 sent in the first frame would be missed.
    GameArchitecture::Interface()->RegisterEvent<OnMapLoadEvent>(
        [&loads](const OnMapLoadEvent& e) { loads.push_back(e.mapID); });
    engine.Step();
    ASSERT_EQ(loads, std::vector<int>{101});  // its first frame shows the current sea
    loads.clear();
    const MapModel* model = GameArchitecture::Interface()->GetModel<MapModel>();

    manager->ChangeMap(102);
    // The checkpoints fit a closing of about 60 frames at speed 1. At 45 it is still under way, at
    // 75 the sea has changed and the wipe is about a quarter open, and at 150 the opening, due
    // near 120, is over.
    engine.RunFrames(45);
    EXPECT_EQ(model->currentMapId.Value(), 101) << "still closing";
    EXPECT_TRUE(loads.empty());
    engine.RunFrames(30);
    EXPECT_EQ(model->currentMapId.Value(), 102);
    EXPECT_EQ(loads, std::vector<int>{102});
    EXPECT_LT(Progress(), 0.5f);
    engine.RunFrames(75);
    EXPECT_NEAR(Progress(), 1, 1e-5f) << "open again";
}

}  // namespace
