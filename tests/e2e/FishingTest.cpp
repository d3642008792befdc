// The real "Hub World", booted as the game boots it and played with the keyboard: from the
// title to the fishing station, a cast steered into a fish, the catch in the store, the hook
// home again, and the camera following and zooming on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FishTemplates.h"
#include "game/content/HubScene.h"
#include "game/content/PlayerRig.h"
#include "game/content/Scenes.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/FishMovement.h"
#include "game/fishing/HookLauncher.h"
#include "game/fishing/HookMovement.h"
#include "game/progression/HandBookModel.h"
#include "game/world/CameraManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/OnScreenCustomButton.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"

namespace {

using State = HookLauncher::HookLauncherState;

class FishingTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Arch()->RegisterEvent<OnHookEnter>([this](const OnHookEnter&) { ++hookEnters; });
        Arch()->RegisterEvent<OnHookExit>([this](const OnHookExit&) { ++hookExits; });
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });

        ASSERT_TRUE(BootToHub(engine));
        engine.Step();  // the hub's first frame: the title shows, the controls come alive
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        ASSERT_TRUE(launcher);
    }
    void TearDown() override {
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    static void Hold(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    void Tap(const char* key) {
        Hold(key, true);
        engine.Step();
        Hold(key, false);
        engine.Step();
    }
    State state() const { return launcher->launcherState(); }
    static eng::Camera* View() { return eng::Camera::main(); }
    std::string Station() const { return player->interactionsHandler->lastInteraction; }

    void StartFromTheTitle() {
        ASSERT_TRUE(MainMenu::Instance);
        MainMenu::Instance->StartGameBtn->Click();
        ASSERT_EQ(state(), State::Idle);
    }

    // A finger on the middle of a widget, one frame down and one up.
    void TapWidget(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
        eng::Pointer::current().SetPosition((corners[0] + corners[2]) * 0.5f);
        eng::Pointer::current().SetPressed(true);
        engine.Step();
        eng::Pointer::current().SetPressed(false);
        engine.Step();
    }

    // Holds A until the player stands in the fishing station's trigger.
    void WalkToTheFishingStation() {
        Hold("a", true);
        for (int i = 0; i < 300 && Station() != InterationsHandler::kFishingTrigger; ++i) engine.Step();
        Hold("a", false);
        engine.Step();
        ASSERT_EQ(Station(), InterationsHandler::kFishingTrigger);
    }

    // A carp holding still in the water below the firing point, off to the hook's right.
    eng::Ref<eng::GameObject> PlaceFish(eng::Vec2 at) {
        eng::GameObject* original = eng::Resources::LoadTemplate(FishTemplates::kCarp);
        eng::GameObject* fish = eng::Instantiate(original, eng::Vec3(at), 0.0f);
        fish->GetComponent<FishMovement>()->SetEnabled(false);
        return fish;
    }

    // Turns the sinking hook towards target with the turn keys, one frame at a time.
    void SteerTowards(eng::Vec2 target) {
        eng::Transform* hook = launcher->currnetHook->transform();
        const eng::Vec2 down = -hook->up();
        const eng::Vec2 toTarget = (target - hook->position().xy()).normalized();
        const float cross = down.x * toTarget.y - down.y * toTarget.x;  // > 0: target counter-clockwise
        Hold("d", cross > 0.03f);  // the right key turns counter-clockwise
        Hold("a", cross < -0.03f);
        engine.Step();
    }

    std::vector<std::string> notices;
    int hookEnters = 0, hookExits = 0;
    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
};

using fishing = FishingTest;

TEST_F(fishing, FromTheTitleAHookSteeredIntoAFishCatchesItAndComesHome) {
    // The title holds the game and shows the sea wide, whichever zoom request came first.
    Run(3.1f);
    EXPECT_EQ(state(), State::Inactive);
    EXPECT_EQ(hookExits, 1);
    EXPECT_FLOAT_EQ(View()->orthographicSize, 12.0f);

    TapWidget(PlayerRig::kStartButtonName);
    ASSERT_EQ(state(), State::Idle);
    EXPECT_FALSE(MainMenu::Instance->gameObject()->activeSelf());
    Run(3.1f);
    EXPECT_FLOAT_EQ(View()->orthographicSize, 8.5f);

    WalkToTheFishingStation();
    const eng::Vec3 deck = player->transform()->position();
    EXPECT_LT(deck.x, -5.5f);

    const eng::Vec2 firingPoint = launcher->firingPoint->position().xy();
    eng::Ref<eng::GameObject> fish = PlaceFish({firingPoint.x + 2.5f, -15.0f});
    const int fishId = 2;  // the carp's FishItem

    Tap("space");  // Interact
    ASSERT_EQ(state(), State::Firing);
    EXPECT_EQ(hookEnters, 1);
    eng::Ref<eng::GameObject> hook = launcher->currnetHook;
    ASSERT_TRUE(hook);

    // Steer until the fish is caught; the camera follows the hook down.
    const eng::Vec2 target = fish->transform()->position().xy();
    int frames = 0;
    while (fish && frames < 240 && state() == State::Firing) {
        SteerTowards(target);
        ++frames;
    }
    Hold("a", false);
    Hold("d", false);
    ASSERT_FALSE(fish) << "the hook did not reach the fish in " << frames << " frames";
    ASSERT_EQ(state(), State::Firing);
    ASSERT_FALSE(PlayerInventory::Instance->unscaledFish.empty());
    EXPECT_EQ(PlayerInventory::Instance->unscaledFish.front()->id, fishId);
    EXPECT_FALSE(PlayerInventory::Instance->unscaledFish.front()->scaled);
    auto* handbook = Model<HandBookModel>();
    EXPECT_EQ(handbook->GetFishKilledCount(), static_cast<int>(PlayerInventory::Instance->unscaledFish.size()));
    EXPECT_GE(handbook->FishKillCountDic().at(fishId), 1);
    EXPECT_LT(View()->transform()->position().y, -5.0f);

    // Out long enough for the full zoom, then pulled home.
    Run(3.2f - frames / 60.0f);
    ASSERT_EQ(state(), State::Firing);
    EXPECT_FLOAT_EQ(View()->orthographicSize, 12.0f);
    Tap("r");  // StopFishing
    EXPECT_EQ(state(), State::Retracting);
    EXPECT_EQ(hookExits, 2);
    // Reeled in on a line from the tip of the rod the player holds out, not from the air.
    {
        eng::Transform* rod = player->transform()->Find(PlayerRig::kRodName);
        ASSERT_TRUE(rod);
        EXPECT_TRUE(rod->gameObject()->activeInHierarchy());
        auto* line = hook->GetComponentInChildren<eng::LineRenderer>();
        ASSERT_TRUE(line && line->enabled() && line->positionCount() == 2);
        const eng::Vec3 start = line->GetPosition(0);
        const eng::Vec3 tip = rod->Find(PlayerRig::kRodTipName)->position();
        EXPECT_NEAR(start.x, tip.x, 1e-3f);
        EXPECT_NEAR(start.y, tip.y, 1e-3f);
        EXPECT_LT(std::fabs(start.x - player->transform()->position().x), 2.0f) << "at the player";
        EXPECT_GT(start.y, player->transform()->position().y + 0.5f) << "held up, above the deck";
    }
    Run(1.0f);
    EXPECT_LT(View()->orthographicSize, 12.0f);
    EXPECT_GT(View()->orthographicSize, 8.5f);

    for (int i = 0; i < 600 && state() != State::Idle; ++i) engine.Step();
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(hook);
    EXPECT_FALSE(launcher->currnetHook);
    EXPECT_TRUE(eng::FindObjectsOfType<HookMovement>().empty());
    EXPECT_FALSE(player->transform()->Find(PlayerRig::kRodName)->gameObject()->activeSelf()) << "the rod is put away";
    EXPECT_EQ(hookEnters, 1);
    EXPECT_EQ(hookExits, 2);
    Run(3.0f);
    EXPECT_FLOAT_EQ(View()->orthographicSize, 8.5f);
    EXPECT_NEAR(View()->transform()->position().x, player->transform()->position().x, 5.0f);
    EXPECT_TRUE(notices.empty());
}

// The rod is held out the way the player looks at the cast, and the line comes home to its tip.
TEST_F(fishing, TheRodIsHeldOutTheWayThePlayerLooks) {
    StartFromTheTitle();
    WalkToTheFishingStation();
    eng::Transform* rod = player->transform()->Find(PlayerRig::kRodName);
    ASSERT_TRUE(rod);
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "looking right" : "looking left");
        if (right) Tap("d");  // one step back towards the stern, still at the station
        ASSERT_EQ(Station(), InterationsHandler::kFishingTrigger);
        Tap("space");
        ASSERT_EQ(state(), State::Firing);
        const eng::Vec3 tip = rod->Find(PlayerRig::kRodTipName)->position();
        const eng::Vec3 hands = player->transform()->position();
        EXPECT_EQ(tip.x > hands.x, right);
        EXPECT_GT(tip.y, hands.y + 0.5f);
        Tap("r");
        ASSERT_EQ(state(), State::Retracting);
        auto* line = launcher->currnetHook->GetComponentInChildren<eng::LineRenderer>();
        ASSERT_TRUE(line && line->positionCount() == 2);
        EXPECT_NEAR(line->GetPosition(0).x, tip.x, 1e-3f);
        for (int i = 0; i < 600 && state() != State::Idle; ++i) engine.Step();
        ASSERT_EQ(state(), State::Idle);
    }
}

TEST_F(fishing, WithAFullStoreTheStationOnlyTellsThePlayerToScaleFirst) {
    StartFromTheTitle();
    while (!PlayerInventory::Instance->isUnscaledFishFull()) {
        auto fish = std::make_shared<FishItem>();
        fish->id = 1;
        PlayerInventory::Instance->unscaledFish.push_back(fish);
    }
    WalkToTheFishingStation();
    Tap("space");
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(launcher->currnetHook);
    EXPECT_EQ(hookEnters, 0);
    EXPECT_EQ(notices, std::vector<std::string>{"捕鱼数量已达上限，请先刮鳞"});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "鱼满了"));
    // ... and the toast shows it.
    eng::GameObject* spawn = eng::GameObject::Find(UIContent::kNotificationSpawn);
    ASSERT_TRUE(spawn);
    ASSERT_EQ(spawn->transform()->childCount(), 1);
    auto* line = spawn->transform()->GetChild(0)->gameObject()->GetComponentInChildren<eng::ui::Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "捕鱼数量已达上限，请先刮鳞");
}

// Left alone, a cast sinks straight down to the sea floor and rests on it until the rod's time
// is up, and the fish the spawners bring stay in the water between the walls.
TEST_F(fishing, AHookLeftAloneRestsOnTheSeaFloorAndTheFishStayInTheSea) {
    StartFromTheTitle();
    WalkToTheFishingStation();
    Tap("space");
    ASSERT_EQ(state(), State::Firing);
    eng::Ref<eng::GameObject> hook = launcher->currnetHook;
    Run(3.5f);  // 5.5 units a second from the ceiling at -9 reach the floor in under 2.4 s
    ASSERT_EQ(state(), State::Firing);
    const float resting = hook->transform()->position().y;
    EXPECT_LE(resting, -15.0f);
    EXPECT_GT(resting, HubScene::kSeaFloorY);
    EXPECT_LT(resting, HubScene::kSeaFloorY + 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(hook->transform()->position().y, resting);

    // In every window shape the resting hook, and the lowest water a fish swims in, are seen
    // above the on-screen controls along the bottom, not under them and the thumbs on them.
    for (const eng::Vec2 size : {eng::Vec2{540, 960}, eng::Vec2{360, 640}, eng::Vec2{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        eng::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Run(0.1f);
        float controlsTop = 0;
        for (auto* control : eng::FindObjectsOfType<OnScreenInput::OnScreenCustomButton>()) {
            if (!control->isActiveAndEnabled()) continue;
            if (auto* canvas = control->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
            eng::Vec2 corners[4];
            static_cast<eng::ui::RectTransform*>(control->transform())->GetWorldCorners(corners);
            if (corners[0].y < 0.5f * static_cast<float>(eng::Screen::height())) controlsTop = std::max(controlsTop, corners[1].y);
        }
        ASSERT_GT(controlsTop, 0) << "no controls along the bottom while fishing";
        auto* picture = hook->GetComponentInChildren<eng::SpriteRenderer>();
        ASSERT_TRUE(picture);
        EXPECT_GT(View()->WorldToScreenPoint(picture->bounds().min()).y, controlsTop) << "the hook";
        EXPECT_GT(View()->WorldToScreenPoint({0, HubScene::FishWater().min().y - 0.5f}).y, controlsTop) << "the fish";
        // Big enough to make out: a finger's width across on a phone.
        const eng::Vec2 drawn = View()->WorldToScreenPoint(picture->bounds().max()) - View()->WorldToScreenPoint(picture->bounds().min());
        EXPECT_GE(drawn.y, 0.03f * static_cast<float>(eng::Screen::height()));
    }
    eng::Screen::SetSize(540, 960);

    Run(30.0f);  // the rod's time runs out, the hook comes home, the sea fills up
    EXPECT_EQ(state(), State::Idle);
    std::vector<FishMovement*> swimmers = eng::FindObjectsOfType<FishMovement>();
    EXPECT_GE(swimmers.size(), 5u);
    for (FishMovement* swimmer : swimmers) {
        const eng::Vec3 at = swimmer->transform()->position();
        EXPECT_GT(at.x, HubScene::kSeaLeft);
        EXPECT_LT(at.x, HubScene::kSeaRight);
        EXPECT_GT(at.y, HubScene::kSeaFloorY);
        EXPECT_LT(at.y, HubScene::kSeaSurfaceY);
    }
}

// The scaling scene is seen through its own camera; back in the hub the kept rig, camera and
// state objects are there once each and the title is skipped.
TEST_F(fishing, AfterTheScalingSceneTheHubComesBackWithOneRigAndNoTitle) {
    StartFromTheTitle();
    eng::Camera* kept = View();
    ASSERT_TRUE(kept);
    eng::Ref<PlayerInventory> stores = PlayerInventory::Instance;
    ASSERT_TRUE(stores);
    auto carp = eng::Resources::Load<FishItem>("items/fish/Carp");
    ASSERT_TRUE(carp) << "the carp's data asset is missing";
    stores->AddUnScaledFish(carp->Clone());
    player->transform()->SetPosition({0, player->transform()->position().y, 0});  // at the scaling station
    engine.RunFrames(3);
    ASSERT_EQ(Station(), InterationsHandler::kScalingTrigger);
    Tap("space");
    ASSERT_EQ(ActiveScene(), Scenes::kScaling);
    EXPECT_NE(View(), kept);  // none, or the scene's own
    for (eng::GameObject* camera : eng::GameObject::FindGameObjectsWithTag(CameraManager::MAIN_CAMERA_TAG))
        EXPECT_NE(camera, kept->gameObject());

    eng::SceneManager::LoadScene(Scenes::kHub);
    engine.Step();
    ASSERT_EQ(ActiveScene(), Scenes::kHub);
    engine.Step();
    EXPECT_EQ(View(), kept);
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag(CameraManager::MAIN_CAMERA_TAG).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<CameraManager>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<PlayerInventory>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<PlayerStats>().size(), 1u);
    EXPECT_EQ(PlayerInventory::Instance, stores.Get());
    ASSERT_TRUE(MainMenu::Instance);
    EXPECT_FALSE(MainMenu::Instance->gameObject()->activeSelf());
    player = eng::FindObjectOfType<PlayerMovement>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->HookLauncher->launcherState(), State::Idle);
    ASSERT_TRUE(CameraManager::Instance->CameraConfiner()->boundingShape());
    EXPECT_EQ(CameraManager::Instance->CameraConfiner()->boundingShape()->gameObject()->name(), HubScene::kCameraBoundsName);
}

}  // namespace
