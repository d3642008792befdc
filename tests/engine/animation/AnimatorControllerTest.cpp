// Animator controllers as data: clips and states read from JSON, bad entries left out with a
// log line, loading by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace eng;
using nlohmann::json;

namespace {

TEST(AnimatorControllerTest, ReadsClipsInOrderWithTheirLengths) {
    const json j = json::parse(R"({
        "name": "PlayerFisher",
        "animationClips": [
            {"name": "Walk", "frameRate": 8, "sprites": ["w0", "w1", "w2", "w3"]},
            {"name": "Idle", "frameRate": 4, "sprites": ["i0", "i1"], "length": 1.5},
            {"name": "Bob", "target": "Body", "localPosition.y": [[0, 0], [0.8, 0.2, 0, 0]]},
            {"name": "Still"}
        ],
        "states": [
            {"name": "Idle", "clip": "Idle"},
            {"name": "Walk", "clip": "Walk", "loop": false},
            {"name": "Empty"}
        ]
    })");
    auto c = AnimatorController::FromJson(j, "animators/PlayerFisher");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "PlayerFisher");
    EXPECT_EQ(c->ToString(), "PlayerFisher (AnimatorController)");
    EXPECT_EQ(c->layerCount(), 1);

    ASSERT_EQ(c->animationClips().size(), 4u);
    const struct {
        const char* name;
        float length;
    } clips[] = {{"Walk", 0.5f}, {"Idle", 1.5f}, {"Bob", 0.8f}, {"Still", 0.0f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c->animationClips()[i]->name, clips[i].name);
        EXPECT_FLOAT_EQ(c->animationClips()[i]->length(), clips[i].length) << clips[i].name;
    }
    EXPECT_EQ(c->FindClip("Bob")->target, "Body");

    ASSERT_EQ(c->states().size(), 3u);
    // The default is the first entry of "states", not of the clips, where Walk comes first. A
    // state loops unless it says otherwise, and one without a clip is kept with a null motion.
    EXPECT_EQ(c->defaultState()->name, "Idle");
    EXPECT_TRUE(c->FindState("Idle")->loop);
    EXPECT_FALSE(c->FindState("Walk")->loop);
    EXPECT_EQ(c->FindState("Walk")->motion, c->FindClip("Walk"));
    EXPECT_EQ(c->FindState("Empty")->motion, nullptr);
    EXPECT_EQ(c->FindState("Run"), nullptr);
}

// A bad entry costs only itself: the controller is still built, and the counts tell what survived.
// Of two entries with the same name one stays, while a state naming an unknown clip is dropped
// whole rather than kept without motion.
TEST(AnimatorControllerTest, BadEntriesAreLoggedAndLeftOut) {
    const struct {
        const char* what;
        const char* clipsAndStates;  // inside the asset object
        const char* logged;
        size_t clips, states;
    } cases[] = {
        {"clip without a name", R"("animationClips": [{"frameRate": 2}, {"name": "A"}], "states": [])", "has no name",
         1, 0},
        {"clip defined twice", R"("animationClips": [{"name": "A"}, {"name": "A"}], "states": [])", "defined twice",
         1, 0},
        {"clip list not a list", R"("animationClips": {"name": "A"}, "states": [])", "must be a list", 0, 0},
        {"state naming an unknown clip", R"("animationClips": [], "states": [{"name": "S", "clip": "Nope"}])",
         "unknown clip \"Nope\"", 0, 0},
        {"state defined twice", R"("states": [{"name": "S"}, {"name": "S"}])", "defined twice", 0, 1},
        {"state without a name", R"("states": [{"clip": "A"}, 3])", "without a name", 0, 0},
        {"no states", R"("animationClips": [{"name": "A"}])", "no list of \"states\"", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // The braces are added here, so each case spells out only the members of the asset object
        // and can leave a list out altogether, as "no states" does.
        auto controller = AnimatorController::FromJson(json::parse(std::string("{") + c.clipsAndStates + "}"), "X");
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(controller->animationClips().size(), c.clips);
        EXPECT_EQ(controller->states().size(), c.states);
    }
}

// Unlike a nameless or repeated entry, a clip or state with unusable fields stays; each such field
// takes its default and is reported.
TEST(AnimatorControllerTest, BadClipFieldsFallBackAndAreReported) {
    LogCapture log;
    auto c = AnimatorController::FromJson(json::parse(R"({"animationClips": [
        {"name": "A", "frameRate": -3, "sprites": ["a", 7], "length": "long",
         "localRotation": [[0, 1], [1]], "localScale.x": [[0, 1e300]]}
    ], "states": [{"name": "A", "clip": "A", "loop": "yes"}]})"),
                                          "animators/Odd");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Odd") << "without a name of its own the asset name is used";
    auto clip = c->FindClip("A");
    ASSERT_NE(clip, nullptr);
    // A negative rate falls back to 12. One wrong element rejects its whole list: the 7 takes the
    // valid "a" with it, and the one-number key takes the whole rotation curve.
    EXPECT_FLOAT_EQ(clip->frameRate, 12.0f);
    EXPECT_TRUE(clip->sprites.empty());
    EXPECT_FALSE(clip->rotation.has_value());
    EXPECT_FALSE(clip->scaleX.has_value());
    // With the text length refused and neither sprites nor curves left, nothing gives the clip a
    // duration.
    EXPECT_FLOAT_EQ(clip->length(), 0.0f);
    EXPECT_TRUE(c->FindState("A")->loop);
    // One line for each bad field: frameRate, sprites, length, localRotation and localScale.x,
    // where 1e300 is a valid double but too large for a float. The state's "loop" is reported in a
    // message of its own.
    EXPECT_EQ(log.Count("Animation clip \"Odd/A\""), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"loop\" of state \"A\""));

    // A top level that is not an object is the one case here that gives no controller at all.
    EXPECT_EQ(AnimatorController::FromJson(json::array(), "Y"), nullptr);
}

TEST(AnimatorControllerTest, LoadsByNameFromTheAnimatorsFolderOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("fb_animators_" + std::to_string(::getpid()));
    fs::create_directories(root / "data" / "animators");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(root / "data" / "animators" / "Crab.json")
        << R"({"name": "Crab", "animationClips": [{"name": "Scuttle", "frameRate": 2, "sprites": ["c0", "c1"]}],
              "states": [{"name": "Scuttle", "clip": "Scuttle"}]})";
    Resources::SetRoot(root.string());

    auto crab = AnimatorController::Load("Crab");
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->FindState("Scuttle")->motion->length(), 1.0f);
    // Compares pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(AnimatorController::Load("Crab"), crab) << "shared per name";
    {
        LogCapture log;
        EXPECT_EQ(AnimatorController::Load("Lobster"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "animators/Lobster"));
    }

    // The root outlives this test, so it is changed before the folder it points to goes away. The
    // error_code overload keeps a failed removal from throwing.
    Resources::SetRoot("");
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
