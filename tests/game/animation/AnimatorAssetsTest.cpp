// The shipped animator controllers: they read without complaint, and every player skin offers
// the same clip names, because the player's handler keeps the clip table of the controller it
// woke with when a skin swaps the controller in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "support/GameTest.h"

namespace {

std::vector<std::string> ClipNames(const eng::AnimatorController& controller) {
    std::vector<std::string> names;
    for (const auto& clip : controller.animationClips()) names.push_back(clip->name);
    return names;
}

// Loaded afresh from the shipped files.
class AnimatorAssets : public GameTest {};

TEST_F(AnimatorAssets, ShippedControllersReadCleanlyWithDrawableFramesAndSharedSkinClips) {
    eng::Engine engine;
    const struct {
        const char* name;
        std::vector<std::string> clips;
    } controllers[] = {
        {"Customer", {"Idle", "Walk", "Eat"}},     {"PlayerFisher", {"Idle", "Walk", "Feed"}},
        {"PlayerSailor", {"Idle", "Walk", "Feed"}}, {"PlayerPirate", {"Idle", "Walk", "Feed"}},
        {"PlayerCaptain", {"Idle", "Walk", "Feed"}},
    };
    for (const auto& c : controllers) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(c.name);
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        EXPECT_EQ(ClipNames(*controller), c.clips);
        for (const auto& clip : controller->animationClips()) {
            EXPECT_GT(clip->length(), 0.0f) << clip->name;
            EXPECT_NE(controller->FindState(clip->name), nullptr) << "a state plays " << clip->name;
            for (const auto& sprite : clip->sprites) EXPECT_TRUE(eng::SpriteCatalogue::Has(sprite)) << sprite;
        }
    }
}

}  // namespace
