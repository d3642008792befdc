// The publisher kit in the whole game: the boot from the start scene through the kit root to
// "Hub World", the coin button's rewarded advertisement granted or declined by the desktop
// host, a launch command batch from a kit settings file, and the hub loaded again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Pointer.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/HudContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/RewardBadge.h"
#include "game/content/Scenes.h"
#include "game/content/StartScene.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/DesktopHost.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/KitSettings.h"
#include "game/platform/ads/PlatformAndroid.h"
#include "game/platform/ads/TreasureBox.h"
#include "game/progression/BtnAddMoney.h"
#include "support/BootToHub.h"
#include "support/ProgramRun.h"
#include "support/Taps.h"

namespace {

class kit : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }
    void Boot(Quillmere::DesktopHost::Mode mode = Quillmere::DesktopHost::Mode::Grant) {
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>(mode));
        Arch()->RegisterEvent<ShowNotificationEvent>([this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
    }
    // From the title into the game, where the HUD shows.
    void StartGame() {
        TapWidget(PlayerRig::kStartButtonName);
        engine.RunFrames(240);
        ASSERT_TRUE(eng::GameObject::Find(HudContent::kHudName));
    }
    void TapWidget(const char* name) { ASSERT_TRUE(Taps::TapWidget(engine, name)) << "no " << name << " is shown"; }
    int Money() { return Model<MoneyModel>()->Money.Value(); }
    static bool Shown(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }

    std::vector<std::string> notices;
};

TEST_F(kit, BootsThroughStartSceneToHub) {
    Boot();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
    eng::GameObject* root = Quillmere::GameEntry::Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Game Framework");
    EXPECT_TRUE(Quillmere::GameEntry::Ad() && Quillmere::GameEntry::Antiaddiction() && Quillmere::GameEntry::Base() &&
                Quillmere::GameEntry::Event() && Quillmere::GameEntry::Setting() && Quillmere::GameEntry::Localization());
    EXPECT_FALSE(Shown(StartScene::kLoadingPanel)) << "the hub hid the overlay";
    EXPECT_FALSE(Shown(StartScene::kLogCanvas)) << "and the log canvas";
    EXPECT_FALSE(Shown(StartScene::kSplashCanvas));
    EXPECT_NE(dynamic_cast<Quillmere::PlatformAndroid*>(Quillmere::GameEntry::Ad()->CurrentGamePlatform()), nullptr);
    EXPECT_TRUE(log.Contains("解析语言配置Localization/"));
    EXPECT_TRUE(log.Contains("Desktop host: GetAppType()"));
}

TEST_F(kit, CoinButtonIsPaidAFrameAfterTheHostGrants) {
    Boot();
    StartGame();
    eng::GameObject* coins = eng::GameObject::Find("BtnAddMoney");
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->transform()->Find(RewardBadge::kName)->gameObject()->activeSelf()) << "the reward badge shows";
    const int before = Money();
    TapWidget("BtnAddMoney");  // the release frame asks; the host's answer arrives the frame after
    EXPECT_TRUE(log.Contains("Desktop host: ShowRewardedVideoAd(\"2468483755358\")"));
    engine.Step();
    EXPECT_EQ(Money(), before + BtnAddMoney::kReward);
    EXPECT_EQ(notices.back(), "获得500金币");
    engine.RunFrames(5);
    EXPECT_EQ(Money(), before + BtnAddMoney::kReward) << "paid once";
}

TEST_F(kit, DeclinedAdvertisementPaysNothingAndTheShopStillWorks) {
    Boot(Quillmere::DesktopHost::Mode::Decline);
    StartGame();
    const int before = Money();
    TapWidget("BtnAddMoney");
    engine.RunFrames(60);
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(notices.empty());
    TapWidget("ShopButton");
    EXPECT_TRUE(eng::GameObject::Find("UIShopPanel")) << "nothing waits on the advertisement";
    TapWidget("CloseButton");
    EXPECT_TRUE(eng::GameObject::Find(HudContent::kHudName));
}

TEST_F(kit, LoadingTheHubAgainKeepsOneKitRootAndOneSetOfTimedAdverts) {
    Boot();
    for (int i = 0; i < 2; ++i) {
        eng::SceneManager::LoadScene(Scenes::kHub);
        engine.RunFrames(3);
        ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
    }
    EXPECT_EQ(eng::FindObjectsOfType<Quillmere::GameEntry>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<Quillmere::AdComponent>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<AutoAdSettings>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<TreasureBox>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<APK::EyeManager>(true).size(), 1u);
    EXPECT_FALSE(Shown(StartScene::kLoadingPanel));
}

TEST_F(kit, ComplianceOnWithAStoredAdultLoadsTheHubBehindTheOverlay) {
    KitSettings on;
    on.compliance = true;
    KitSettings::SetCurrent(on);
    eng::PlayerPrefs::SetInt("IsVerified5", 2);
    Boot();
    EXPECT_TRUE(log.Contains("verifieded is:成年"));
    EXPECT_FALSE(log.Contains("请确保游戏正式场景"));
    EXPECT_FALSE(Shown(StartScene::kLoadingPanel)) << "shown for the load, hidden by the hub";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);
}

TEST_F(kit, TheHostSwitchesTheEyePanelOnAndThePlayerClosesIt) {
    Boot();
    eng::HostMessages::Send("AutoAdSettings", "Receiver", "EyePanel true");
    engine.RunFrames(180 * 60);  // the first check comes 180 s after the start
    ASSERT_TRUE(Shown(StartScene::kEyePanel));
    EXPECT_TRUE(log.Contains("ShowEye"));
    EXPECT_TRUE(log.Contains("Desktop host: ShowInterstitialAd2()"));
    TapWidget(StartScene::kEyeCloseButton);
    EXPECT_FALSE(Shown(StartScene::kEyePanel));
}

TEST_F(kit, LaunchBatchFromAKitSettingsFileSwitchesTheBridge) {
    const std::string dir = TempDir().string();
    const std::string file = dir + "/launch.json";
    std::ofstream(file) << R"({"launchCommands": "SetPlatform Harmony", "colour": "blue"})";
    ProgramRun r = RunProgram("--headless --frames 10 --data-dir " + dir + " --kit-settings " + file);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("unknown key \"colour\""), std::string::npos) << r.output;
    const size_t batch = r.output.find("设置当前发布平台为：Harmony");
    ASSERT_NE(batch, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("当前游戏发布平台：Harmony", batch), std::string::npos) << "the refresh built the bridge";

    // kit.json in the data folder is read without the option; a bad value keeps the default.
    std::ofstream(dir + "/kit.json") << R"({"hostMode": 3, "launchCommands": ["Reward true"]})";
    r = RunProgram("--headless --frames 10 --data-dir " + dir);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("\"hostMode\" must be"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Desktop host: GetAppType()"), std::string::npos);
    const ProgramRun missing = RunProgram("--headless --frames 5 --data-dir " + dir + " --kit-settings " + dir + "/none.json");
    EXPECT_EQ(missing.exitCode, 0) << missing.output;
    EXPECT_NE(missing.output.find("cannot be read"), std::string::npos);
}

}  // namespace
