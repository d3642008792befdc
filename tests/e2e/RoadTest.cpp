// The whole road of one fish, played from a fresh save through the real scenes with the keys
// and the finger only: out with the hook until enough fish are caught, scraped and cut at the
// scaling station, back to the boat, fed to the first customer until it is full and pays, then
// the HUD's shop button, a ship level bought with the money, and the bigger stores. Then the
// program is shut down and started again over the same data directory, and what was earned
// is still there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/ScalingContent.h"
#include "game/content/Scenes.h"
#include "game/content/UIContent.h"
#include "game/core/GameArchitecture.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/HookLauncher.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/UIShopPanel.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/ui/UIManager.h"
#include "game/core/InputManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"
#include "support/GameTest.h"
#include "support/HandMoves.h"

namespace {

using State = HookLauncher::HookLauncherState;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFishPerTrip = 5;
constexpr int kFreshMoney = 100;   // a fresh save's coins
constexpr int kShipLevelCost = 100;  // the first ship tier's price
const std::string kProgram = std::string(FB_TEST_BINARY_DIR) + "/fishing-boat";

class RoadTest : public GameTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/fb-road-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dataDir = pattern;
        if (const char* shots = std::getenv("FB_ROAD_SHOTS")) shotDir = shots;
    }
    void TearDown() override {
        ShutDown();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        GameTest::TearDown();
    }

    // What the program does at start, over the test's data directory: a fresh session, the
    // store file, a new engine, the build list, and the first scene, which hands over to the hub.
    void Boot() {
        GameSession::Reset();
        eng::Random::InitState(kSeed);
        ASSERT_TRUE(eng::PlayerPrefs::Open(eng::PlayerPrefs::DefaultPath(dataDir)));
        engine.emplace();
        eng::Screen::SetSize(kWidth, kHeight);
        ASSERT_TRUE(BootToHub(*engine));
        engine->Step();
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        ASSERT_TRUE(launcher);
    }

    // What the program does on the way out: the engine goes first, so whatever its objects
    // write as they go is in the file, then the store is closed.
    void ShutDown() {
        if (!engine) return;
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        engine.reset();
        eng::PlayerPrefs::Close();
        GameSession::Reset();
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    template <class M>
    static M* Model() {
        return GameArchitecture::Interface()->GetModel<M>();
    }
    static int Money() { return Model<MoneyModel>()->Money.Value(); }
    static PlayerInventory& Stores() { return *PlayerInventory::Instance; }

    void Step() { engine->Step(); }
    void Run(float seconds) { engine->RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    static void Hold(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    void TapKey(const char* key) {
        Hold(key, true);
        Step();
        Hold(key, false);
        Step();
    }

    // The finger, in the pointer's pixels.
    void PointerTo(eng::Vec2 at, bool down) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        Step();
    }
    void TapAt(eng::Vec2 at) {
        PointerTo(at, true);
        PointerTo(at, false);
    }
    void TapWidget(const char* name) {
        std::optional<eng::Vec2> at = HandMoves::WidgetCentre(name);
        ASSERT_TRUE(at) << "no " << name << " is shown";
        TapAt(*at);
    }
    static eng::Vec2 ToScreen(eng::Vec2 world) { return eng::Camera::main()->WorldToScreenPoint(world); }

    static std::string TextOf(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        auto* text = go ? go->GetComponentInChildren<eng::ui::Text>() : nullptr;
        return text ? text->text() : "(no " + std::string(name) + ")";
    }
    // The lines the toast shows now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> lines;
        eng::GameObject* spawn = eng::GameObject::Find(UIContent::kNotificationSpawn);
        if (!spawn) return lines;
        for (int i = 0; i < spawn->transform()->childCount(); ++i)
            if (auto* text = spawn->transform()->GetChild(i)->gameObject()->GetComponentInChildren<eng::ui::Text>())
                lines.push_back(text->text());
        return lines;
    }

    // The shop's pips lit for the levels bought in the tier shown.
    static int ShownPips() {
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* slot = eng::GameObject::Find("Pip" + std::to_string(i));
            eng::Transform* pip = slot ? slot->transform()->Find("Pip") : nullptr;
            shown += pip && pip->gameObject()->activeSelf();
        }
        return shown;
    }

    // A picture of the frame for a person to look at, when FB_ROAD_SHOTS names a directory.
    void Shot(const char* name) {
        if (shotDir.empty()) {
            Step();
            return;
        }
        eng::Image frame = eng::Offscreen::StepAndCapture(kWidth, kHeight);
        eng::Offscreen::SavePng(frame, shotDir + "/" + name + ".png");
    }

    std::string Station() const { return player->interactionsHandler->lastInteraction; }
    void WalkTo(const std::string& station, const char* key) {
        Hold(key, true);
        for (int i = 0; i < 400 && Station() != station; ++i) Step();
        Hold(key, false);
        Step();
        ASSERT_EQ(Station(), station);
    }

    // Turns the sinking hook towards target with the turn keys, one frame at a time.
    void SteerTowards(eng::Vec2 target) {
        const int turn = HandMoves::TurnTowards(*launcher->currnetHook->transform(), target, 0.03f);
        Hold("d", turn > 0);  // the right key turns counter-clockwise
        Hold("a", turn < 0);
        Step();
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : eng::Audio::played()) names.push_back(sound.clip);
        return names;
    }

    std::optional<eng::Vec2> NearestFish() const {
        return HandMoves::NearestFish(launcher->currnetHook->transform()->position().xy());
    }

    // Casts from the fishing station, steering at the nearest fish, until count more fish are
    // in the unscaled store; each cast is pulled home with the stop key.
    void CatchFish(int count) {
        const size_t wanted = Stores().unscaledFish.size() + static_cast<size_t>(count);
        for (int cast = 0; cast < 3 * count && Stores().unscaledFish.size() < wanted; ++cast) {
            ASSERT_EQ(Station(), InterationsHandler::kFishingTrigger);
            TapKey("space");  // Interact
            ASSERT_EQ(launcher->launcherState(), State::Firing);
            const size_t before = Stores().unscaledFish.size();
            for (int frame = 0; frame < 7 * 60 && launcher->launcherState() == State::Firing &&
                                Stores().unscaledFish.size() == before;
                 ++frame) {
                if (std::optional<eng::Vec2> fish = NearestFish()) SteerTowards(*fish);
                else Step();
            }
            Hold("a", false);
            Hold("d", false);
            if (launcher->launcherState() == State::Firing) TapKey("r");  // StopFishing
            for (int i = 0; i < 600 && launcher->launcherState() != State::Idle; ++i) Step();
            ASSERT_EQ(launcher->launcherState(), State::Idle);
        }
        ASSERT_EQ(Stores().unscaledFish.size(), wanted) << "the hook caught too few fish";
    }

    // Rows of strokes from tail to head over every scale of the board fish until the cut
    // opens, then a tap on the fish cuts its head.
    void ScrapeAndCut(const char* shot = nullptr) {
        ScalingSceneManager* manager = ScalingSceneManager::Instance.Get();
        ASSERT_TRUE(manager && manager->CurrentFish());
        auto* fish = manager->CurrentFish()->GetComponent<ScaleContoller>();
        ASSERT_TRUE(fish);
        Run(1.5f);  // it slides onto the board
        if (shot) Shot(shot);
        const std::vector<HandMoves::Stroke> rows = HandMoves::ScrapeRows(*fish);
        ASSERT_GT(rows.size(), 1u);
        for (int pass = 0; pass < 4 && !fish->cutMarkerObject()->activeSelf(); ++pass)
            for (const HandMoves::Stroke& row : rows) {
                PointerTo(row.from, true);
                for (float x = row.from.x; x < row.to.x; x += 12) PointerTo({x, row.from.y}, true);
                PointerTo(row.to, false);
            }
        ASSERT_TRUE(fish->cutMarkerObject()->activeSelf());
        TapAt(ToScreen(fish->transform()->position().xy()));
        ASSERT_TRUE(fish->isCutHead);
        Run(2.1f);
    }

    std::string dataDir;
    std::string shotDir;
    std::optional<eng::Engine> engine;
    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
};

using road = RoadTest;

TEST_F(road, FromAFreshSaveFishPayForAShipLevelThatIsStillThereAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_EQ(Money(), kFreshMoney);
    ASSERT_EQ(Stores().maxFishInInventory(), 10);

    // The title; a tap on its start button brings the HUD.
    Run(1.0f);
    Shot("01-title");
    TapWidget(PlayerRig::kStartButtonName);
    ASSERT_TRUE(MainMenu::Instance);
    EXPECT_FALSE(MainMenu::Instance->gameObject()->activeSelf());
    ASSERT_TRUE(eng::GameObject::Find(HudContent::kHudName)) << "the HUD shows after the title";
    Step();
    EXPECT_EQ(TextOf("UnscaledFish"), "0/10");
    EXPECT_EQ(TextOf("Money"), std::to_string(kFreshMoney));

    // Trips out to sea, to the scaling station and to the feeding station, until the first
    // customer is full and pays.
    CustomerManager* queue = CustomerManager::Instance.Get();
    ASSERT_TRUE(queue);
    ASSERT_TRUE(queue->currentCustomer) << "no customer comes: the customer data is missing";
    const std::string firstCustomer = queue->currentCustomer->customer_name;
    const int pay = queue->currentCustomer->moneyToGive;
    const int hunger = queue->currentCustomerHunger;
    const int startMoney = Money();
    int caught = 0, fed = 0, lastFed = 0;
    for (int trip = 0; trip < 4 && Money() == startMoney; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip + 1));
        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kFishingTrigger, "a"));
        if (trip == 0) Shot("02-hub-hud");
        ASSERT_NO_FATAL_FAILURE(CatchFish(kFishPerTrip));
        caught += kFishPerTrip;
        EXPECT_EQ(Model<HandBookModel>()->GetFishKilledCount(), caught);
        Step();
        EXPECT_EQ(TextOf("UnscaledFish"), std::to_string(kFishPerTrip) + "/10");

        // Every fish is scraped and cut; after the last one the scene takes the player back.
        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kScalingTrigger, "d"));
        TapKey("space");
        ASSERT_EQ(ActiveScene(), Scenes::kScaling);
        for (int i = 0; i < kFishPerTrip && ActiveScene() == Scenes::kScaling; ++i) {
            ASSERT_NO_FATAL_FAILURE(ScrapeAndCut(trip == 0 && i == 0 ? "03-scaling" : nullptr));
        }
        for (int i = 0; i < 10 && ActiveScene() != Scenes::kHub; ++i) Step();
        ASSERT_EQ(ActiveScene(), Scenes::kHub);
        ASSERT_EQ(Stores().scaledFish.size(), static_cast<size_t>(kFishPerTrip));
        EXPECT_TRUE(Stores().unscaledFish.empty());
        for (const auto& fish : Stores().scaledFish) EXPECT_GT(fish->value, 0) << fish->fishName;
        player = eng::FindObjectOfType<PlayerMovement>();  // the hub was built again
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        Step();
        EXPECT_EQ(TextOf("ScaledFish"), std::to_string(kFishPerTrip) + "/10");

        // One fish per press of the interact key, each eaten in two seconds.
        ASSERT_NO_FATAL_FAILURE(WalkTo(InterationsHandler::kFeedingTrigger, "d"));
        Run(2.0f);  // the customer has walked in meanwhile
        eng::Audio::ClearPlayed();
        for (int press = 0; press < 2 * kFishPerTrip && !Stores().scaledFish.empty() && Money() == startMoney;
             ++press) {
            lastFed = Stores().scaledFish.front()->value;
            TapKey("space");
            fed += lastFed;
            Run(2.1f);
        }
    }
    ASSERT_EQ(Money(), startMoney + pay) << "the first customer, " << firstCustomer << ", paid once when full";
    EXPECT_GE(fed, hunger);
    EXPECT_LT(fed - lastFed, hunger) << "and not before";
    const std::vector<std::string> played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "coin"), played.end()) << "money rises with \"coin\"";
    ASSERT_TRUE(queue->currentCustomer) << "and the next customer comes";
    EXPECT_NE(queue->currentCustomer->customer_name, firstCustomer);
    Step();
    EXPECT_EQ(TextOf("Money"), std::to_string(kFreshMoney + pay));
    Shot("04-paid");

    // The shop, from the HUD; the ship tab is open; a ship level costs what the tab says.
    TapWidget("ShopButton");
    ASSERT_TRUE(eng::GameObject::Find("UIShopPanel")) << "the shop panel shows";
    EXPECT_FALSE(eng::GameObject::Find(HudContent::kHudName)) << "the HUD hides under the shop";
    Run(0.5f);
    Shot("05-shop");
    EXPECT_EQ(TextOf("TotalMoneyText"), std::to_string(kFreshMoney + pay));
    EXPECT_EQ(TextOf("CostText"), "花费:" + std::to_string(kShipLevelCost));
    EXPECT_EQ(ShownPips(), 0);
    const int balance = kFreshMoney + pay - kShipLevelCost;  // after one ship level
    TapWidget("UpgradeButton");
    EXPECT_EQ(Money(), balance);
    EXPECT_EQ(Model<ShopPanelModel>()->currentShipUpgradeIndex.Value(), 1);
    EXPECT_EQ(Stores().maxFishInInventory(), 11);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "升级成功"), toasts.end());
    EXPECT_EQ(TextOf("TotalMoneyText"), std::to_string(balance));
    EXPECT_EQ(ShownPips(), 1);
    Shot("06-upgraded");
    TapWidget("CloseButton");
    ASSERT_TRUE(eng::GameObject::Find(HudContent::kHudName)) << "the HUD is back when the shop closes";
    Step();
    EXPECT_EQ(TextOf("UnscaledFish"), "0/11");
    EXPECT_EQ(TextOf("Money"), std::to_string(balance));
    const int leftOver = static_cast<int>(Stores().scaledFish.size());
    EXPECT_EQ(TextOf("ScaledFish"), std::to_string(leftOver) + "/11");
    Shot("07-hud-after");

    // The program is closed and started again over the same data directory.
    ShutDown();
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Money(), balance);
    EXPECT_EQ(Model<ShopPanelModel>()->currentShipUpgradeIndex.Value(), 1);
    EXPECT_EQ(Model<InventoryModel>()->capability.Value(), 11);
    EXPECT_EQ(Stores().maxFishInInventory(), 11);
    EXPECT_EQ(Model<HandBookModel>()->GetFishKilledCount(), caught);
    EXPECT_TRUE(Stores().unscaledFish.empty()) << "caught fish are not kept";
    EXPECT_TRUE(Stores().scaledFish.empty());
    Run(1.0f);
    TapWidget(PlayerRig::kStartButtonName);
    Step();
    EXPECT_EQ(TextOf("Money"), std::to_string(balance));
    EXPECT_EQ(TextOf("UnscaledFish"), "0/11");
    EXPECT_EQ(TextOf("ScaledFish"), "0/11");
    TapWidget("ShopButton");
    ASSERT_TRUE(eng::GameObject::Find("UIShopPanel"));
    Step();
    EXPECT_EQ(TextOf("TotalMoneyText"), std::to_string(balance));
    EXPECT_EQ(ShownPips(), 1) << "the ship level bought";
    ShutDown();

    // ... and the program itself reads the same.
    std::string output;
    FILE* program = popen((kProgram + " --headless --frames 30 --data-dir " + dataDir + " 2>&1").c_str(), "r");
    ASSERT_TRUE(program);
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), program)) output.append(buffer.data(), n);
    const int status = pclose(program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("Progress: money " + std::to_string(balance) + ", fish capacity 11"), std::string::npos)
        << output;
}

}  // namespace
