// The whole road of fish played with one finger and nothing else: from a fresh save, the
// title's start button, the walking buttons to the fishing station, the interact button to
// cast, the walking buttons again to steer the hook into a fish and the stop button to pull it
// home, then the scaling station, knife strokes and a tap for the head, and the feeding
// station until the first customer pays. No key is pressed anywhere.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/HubScene.h"
#include "game/content/HudContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/Scenes.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/HookLauncher.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/ui/UIManager.h"
#include "game/core/InputManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/core/MutiTouchController.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"
#include "support/HandMoves.h"

namespace {

using State = HookLauncher::HookLauncherState;

constexpr int kFishPerTrip = 3;

class TouchTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
        FindPlayer();
    }
    void TearDown() override {
        Lift();
        eng::Touchscreen::current().ReleaseAll();
        StateTest::TearDown();
    }

    void FindPlayer() {
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        ASSERT_TRUE(launcher);
    }

    void Step() { engine.Step(); }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    // The one finger: down at a point of the screen (moving there if it is down already), or
    // lifted. A finger is both a touch and the pointer.
    void FingerAt(eng::Vec2 at) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(true);
        eng::Touchscreen::current().SetTouch(1, true);
        Step();
    }
    void Lift() {
        eng::Pointer::current().SetPressed(false);
        eng::Touchscreen::current().SetTouch(1, false);
        held.clear();
    }
    void Tap(eng::Vec2 at) {
        FingerAt(at);
        Lift();
        Step();
    }

    static std::optional<eng::Vec2> WidgetCentre(const char* name) { return HandMoves::WidgetCentre(name); }
    void TapWidget(const char* name) {
        std::optional<eng::Vec2> at = WidgetCentre(name);
        ASSERT_TRUE(at) << "no " << name << " is shown";
        Tap(*at);
    }
    // Keeps the finger on a button, putting it down there first (lifted off another one).
    void HoldWidget(const char* name) {
        if (held == name) {
            Step();
            return;
        }
        if (!held.empty()) {
            Lift();
            Step();
        }
        std::optional<eng::Vec2> at = WidgetCentre(name);
        ASSERT_TRUE(at) << "no " << name << " is shown";
        FingerAt(*at);
        held = name;
    }
    static eng::Vec2 ToScreen(eng::Vec2 world) { return eng::Camera::main()->WorldToScreenPoint(world); }

    std::string Station() const { return player->interactionsHandler->lastInteraction; }
    void WalkTo(const std::string& station, const char* button) {
        for (int i = 0; i < 400 && Station() != station; ++i) HoldWidget(button);
        Lift();
        Step();
        ASSERT_EQ(Station(), station);
    }

    std::optional<eng::Vec2> NearestFish() const {
        return HandMoves::NearestFish(launcher->currnetHook->transform()->position().xy());
    }
    // One frame of steering: the right button turns the hook counter-clockwise.
    void SteerTowards(eng::Vec2 target) {
        const int turn = HandMoves::TurnTowards(*launcher->currnetHook->transform(), target, 0.05f);
        if (turn > 0) HoldWidget(HudContent::kMoveRightButton);
        else if (turn < 0) HoldWidget(HudContent::kMoveLeftButton);
        else {
            if (!held.empty()) Lift();
            Step();
        }
    }

    void CatchFish(int count) {
        PlayerInventory& stores = *PlayerInventory::Instance;
        const size_t wanted = stores.unscaledFish.size() + static_cast<size_t>(count);
        for (int cast = 0; cast < 3 * count && stores.unscaledFish.size() < wanted; ++cast) {
            ASSERT_EQ(Station(), InterationsHandler::kFishingTrigger);
            TapWidget(HudContent::kInteractButton);
            ASSERT_EQ(launcher->launcherState(), State::Firing);
            EXPECT_FALSE(WidgetCentre(HudContent::kInteractButton)) << "no interact button while fishing";
            const size_t before = stores.unscaledFish.size();
            for (int frame = 0; frame < 7 * 60 && launcher->launcherState() == State::Firing &&
                                stores.unscaledFish.size() == before;
                 ++frame) {
                if (std::optional<eng::Vec2> fish = NearestFish()) SteerTowards(*fish);
                else Step();
            }
            Lift();
            Step();
            if (launcher->launcherState() == State::Firing) TapWidget(HudContent::kStopFishingButton);
            EXPECT_NE(launcher->launcherState(), State::Firing) << "the stop button pulls the hook home";
            for (int i = 0; i < 600 && launcher->launcherState() != State::Idle; ++i) Step();
            ASSERT_EQ(launcher->launcherState(), State::Idle);
        }
        ASSERT_EQ(stores.unscaledFish.size(), wanted) << "the hook caught too few fish";
    }

    // Strokes of the finger from tail to head over every scale until the cut opens, then a tap
    // on the fish.
    void ScrapeAndCut() {
        ScalingSceneManager* manager = ScalingSceneManager::Instance.Get();
        ASSERT_TRUE(manager && manager->CurrentFish());
        auto* fish = manager->CurrentFish()->GetComponent<ScaleContoller>();
        ASSERT_TRUE(fish);
        Run(1.5f);
        const std::vector<HandMoves::Stroke> rows = HandMoves::ScrapeRows(*fish);
        ASSERT_GT(rows.size(), 1u);
        for (int pass = 0; pass < 4 && !fish->cutMarkerObject()->activeSelf(); ++pass)
            for (const HandMoves::Stroke& row : rows) {
                for (float x = row.from.x; x < row.to.x; x += 12) FingerAt({x, row.from.y});
                FingerAt(row.to);
                Lift();
                Step();
            }
        ASSERT_TRUE(fish->cutMarkerObject()->activeSelf());
        Tap(ToScreen(fish->transform()->position().xy()));
        ASSERT_TRUE(fish->isCutHead);
        Run(2.1f);
    }

    static int Money() { return GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value(); }

    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
    std::string held;  // the button under the finger, if any
};

using touch = TouchTest;

TEST_F(touch, AFingerAloneCatchesScalesAndFeedsUntilTheFirstCustomerPays) {
    eng::Keyboard::current()->ReleaseAll();
    Run(1.0f);
    TapWidget(PlayerRig::kStartButtonName);
    ASSERT_TRUE(MainMenu::Instance);
    ASSERT_EQ(launcher->launcherState(), State::Idle);

    CustomerManager* queue = CustomerManager::Instance.Get();
    ASSERT_TRUE(queue);
    const int pay = queue->currentCustomer->moneyToGive;
    const int startMoney = Money();
    for (int trip = 0; trip < 6 && Money() == startMoney; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip + 1));
        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kFishingTrigger, HudContent::kMoveLeftButton));
        ASSERT_NO_FATAL_FAILURE(CatchFish(kFishPerTrip));

        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kScalingTrigger, HudContent::kMoveRightButton));
        TapWidget(HudContent::kInteractButton);
        Step();  // the button's press shows a frame after the finger; the board comes at its first frame
        ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kScaling);
        for (int i = 0; i < kFishPerTrip && eng::SceneManager::GetActiveScene().name() == Scenes::kScaling; ++i)
            ASSERT_NO_FATAL_FAILURE(ScrapeAndCut());
        for (int i = 0; i < 10 && eng::SceneManager::GetActiveScene().name() != Scenes::kHub; ++i) Step();
        ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
        ASSERT_EQ(PlayerInventory::Instance->scaledFish.size(), static_cast<size_t>(kFishPerTrip));
        ASSERT_NO_FATAL_FAILURE(FindPlayer());  // the hub was built again
        Step();

        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kFeedingTrigger, HudContent::kMoveRightButton));
        Run(2.0f);  // the customer walks in
        for (int press = 0; press < 2 * kFishPerTrip && !PlayerInventory::Instance->scaledFish.empty() &&
                            Money() == startMoney;
             ++press) {
            ASSERT_NO_FATAL_FAILURE(TapWidget(HudContent::kInteractButton));
            Run(2.1f);
        }
    }
    EXPECT_EQ(Money(), startMoney + pay) << "the first customer paid";
    EXPECT_EQ(OnScreenInput::MutiTouchController::Count(), 0) << "nothing is left held";
}

// Cast and held to one side, then the other, until it rests on the sea floor: the hook never
// leaves the view, and the view never shows what lies past the water (the sky under the floor).
TEST_F(touch, AHookSteeredHardToEitherSideStaysInViewAndTheViewInTheWater) {
    TapWidget(PlayerRig::kStartButtonName);
    ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kFishingTrigger, HudContent::kMoveLeftButton));
    TapWidget(HudContent::kInteractButton);
    ASSERT_EQ(launcher->launcherState(), State::Firing);
    eng::GameObject* water = eng::GameObject::Find(HubScene::kWaterName);
    ASSERT_TRUE(water);
    const eng::Bounds sea = water->GetComponent<eng::SpriteRenderer>()->bounds();
    const eng::Vec2 frame{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    // A quarter turn to the left and straight on, then half a turn to the right and on.
    int seen = 0;
    struct Leg {
        const char* button;
        int heldFrames, frames;
    };
    for (const Leg leg : {Leg{HudContent::kMoveLeftButton, 36, 240}, Leg{HudContent::kMoveRightButton, 72, 300}}) {
        for (int frameNo = 0; frameNo < leg.frames && launcher->launcherState() == State::Firing; ++frameNo, ++seen) {
            if (frameNo < leg.heldFrames) HoldWidget(leg.button);
            else if (!held.empty()) {
                Lift();
                Step();
            } else Step();
            if (seen < 70) continue;  // the camera takes a second to come over to the hook
            const eng::Camera* camera = eng::Camera::main();
            const eng::Vec2 at = camera->WorldToScreenPoint(launcher->currnetHook->transform()->position().xy());
            ASSERT_TRUE(at.x >= 0 && at.x <= frame.x && at.y >= 0 && at.y <= frame.y)
                << "the hook at " << at.x << ", " << at.y << " after " << frameNo << " frames of " << leg.button;
            const eng::Vec2 lowLeft = camera->ScreenToWorldPoint({0, 0});
            const eng::Vec2 lowRight = camera->ScreenToWorldPoint({frame.x, 0});
            if (camera->transform()->position().y < 0) {  // out over the sea
                EXPECT_GE(lowLeft.y, sea.min().y - 0.01f) << "the view shows what is under the water";
                EXPECT_GE(lowLeft.x, sea.min().x - 0.01f);
                EXPECT_LE(lowRight.x, sea.max().x + 0.01f);
            }
        }
    }
    EXPECT_GT(seen, 300) << "the hook was out long enough to reach both walls";
    Lift();
    Step();
}

}  // namespace
