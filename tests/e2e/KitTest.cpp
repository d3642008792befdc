// The publisher kit in the whole game: the boot from the start scene through the kit root to
// "Hub World", the coin button's rewarded advertisement granted or declined by the desktop
// host, a launch command batch from a kit settings file, and the hub loaded again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"
#include "engine/platform/HttpService.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/content/HudContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/RewardBadge.h"
#include "game/content/Scenes.h"
#include "game/content/StartScene.h"
#include "game/content/VerifiedContent.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/ads/PlatformAndroid.h"
#include "game/platform/ads/TreasureBox.h"
#include "game/platform/compliance/VerifiedPanel.h"
#include "game/progression/BtnAddMoney.h"
#include "support/BootToHub.h"
#include "support/FakeHttpClient.h"
#include "support/ProgramRun.h"
#include "support/Taps.h"

namespace {

// Exercises the kit in the whole game by three routes: Boot runs through to the hub with a desktop
// host that grants or declines, StartWith loads the start scene under chosen settings, and
// RunProgram launches the program as a separate process and returns its output. On the in-process
// routes the host bridge, and any settings, are in place before the start scene loads. The tests
// then tap, step frames and judge by models, stored preferences, visible objects and log text.
// Frame counts matter, because host answers, the splash and timed adverts each take their own
// number of frames.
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
    // The notice listener is registered before the boot, so a notice raised while loading is
    // collected too; the test of the declined advertisement relies on the list being empty.
    void Boot(Quillmere::DesktopHost::Mode mode = Quillmere::DesktopHost::Mode::Grant) {
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>(mode));
        Arch()->RegisterEvent<ShowNotificationEvent>([this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
    }
    // From the title into the game, where the HUD shows.
    void StartGame() {
        TapWidget(PlayerRig::kStartButtonName);
        // Four seconds at 60 frames a second pass before the HUD is looked for.
        engine.RunFrames(240);
        ASSERT_TRUE(eng::GameObject::Find(HudContent::kHudName));
    }
    // A fatal assertion needs a function that returns void, and its failure leaves only this
    // helper, not the test that called it.
    void TapWidget(const char* name) { ASSERT_TRUE(Taps::TapWidget(engine, name)) << "no " << name << " is shown"; }
    int Money() { return Model<MoneyModel>()->Money.Value(); }
    // An object that does not exist and one that is switched off, itself or through a parent, both
    // count as not shown.
    static bool Shown(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }

    // The start scene alone, as the program starts it, with compliance on.
    void StartWithCompliance(bool testMode) {
        KitSettings on;
        on.compliance = true;
        on.testMode = testMode;
        StartWith(on);
    }
    // Settings and bridge come before the load, so the start scene finds them when it is built.
    // Index 0 of the build list is the start scene and index 1 the hub.
    void StartWith(const KitSettings& settings) {
        KitSettings::SetCurrent(settings);
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>());
        Scenes::RegisterBuildList();
        eng::SceneManager::LoadScene(0);
        engine.LoadPendingScene();
    }
    // Null when the log canvas is not found; below an existing canvas the path Panel/Text is taken
    // as given.
    static eng::ui::Text* LogText() {
        eng::GameObject* canvas = eng::GameObject::Find(StartScene::kLogCanvas);
        return canvas ? canvas->transform()->Find("Panel/Text")->gameObject()->GetComponent<eng::ui::Text>() : nullptr;
    }
    // What the player gets from tapping the real-name confirm button with empty entries.
    bool ConfirmRefusesEmptyEntries() {
        Quillmere::VerifiedPanel* panel = eng::FindObjectOfType<Quillmere::VerifiedPanel>(true);
        // A missing panel gives the same false as a tap that was blocked, so the false expected
        // under the splash means something only together with the true expected after it.
        if (!panel || !panel->TextError) return false;
        TapWidget(VerifiedContent::kConfirmButton);
        return panel->TextError->gameObject()->activeInHierarchy() && panel->TextError->text() == "请输入正确的身份信息";
    }
    // With nothing stored, the splash covers the real-name panel for its time: a tap on the
    // confirm button lands on the splash; afterwards it reaches the panel.
    void SplashCoversThePanelFor(float seconds) {
        // Stops six frames short of the end: 6 s gives 360 - 6 = 354 frames, 1 s gives 54. The
        // margin leaves room for the frames the tap takes, and the ten frames after it pass the
        // end in either case: 354 + 10 = 364.
        engine.RunFrames(static_cast<int>(seconds * 60) - 6);
        EXPECT_TRUE(Shown(StartScene::kSplashCanvas));
        EXPECT_FALSE(log.Contains("隐藏Splash"));
        EXPECT_FALSE(ConfirmRefusesEmptyEntries()) << "the tap reached the panel under the splash";
        engine.RunFrames(10);
        EXPECT_FALSE(Shown(StartScene::kSplashCanvas));
        EXPECT_TRUE(log.Contains("隐藏Splash"));
        EXPECT_TRUE(ConfirmRefusesEmptyEntries()) << "the panel takes the tap once the splash is gone";
    }

    std::vector<std::string> notices;
};

TEST_F(kit, ComplianceOnWithNothingStoredShowsTheSplashSixSecondsThenThePanel) {
    StartWithCompliance(false);
    SplashCoversThePanelFor(6.0f);
    EXPECT_FALSE(LogText()->gameObject()->activeInHierarchy()) << "the on-screen log is for test mode";
}

TEST_F(kit, TestModeShortensTheSplashToOneSecondAndShowsTheLogUntilTheHub) {
    StartWithCompliance(true);
    SplashCoversThePanelFor(1.0f);
    ASSERT_TRUE(LogText()->gameObject()->activeInHierarchy());
    EXPECT_NE(LogText()->text().find("verifieded is:未认证"), std::string::npos);

    // The hub hides the log canvas as it starts.
    eng::SceneManager::LoadScene(1);
    // The hub is loaded straight by its index, since no verification has passed that would lead
    // there. Two frames let the load finish and the hub start.
    engine.RunFrames(2);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
    EXPECT_FALSE(Shown(StartScene::kLogCanvas));
}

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
    // The cast gives null for a missing bridge as well as for one of another class, so both fail
    // here.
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
    // The request must already be logged when the tap returns; the money is looked for only after
    // one more frame.
    EXPECT_TRUE(log.Contains("Desktop host: ShowRewardedVideoAd(\"2468483755358\")"));
    engine.Step();
    EXPECT_EQ(Money(), before + BtnAddMoney::kReward);
    EXPECT_EQ(notices.back(), "获得500金币");
    // Time for a repeated answer to show up as a second payment.
    engine.RunFrames(5);
    EXPECT_EQ(Money(), before + BtnAddMoney::kReward) << "paid once";
}

TEST_F(kit, DeclinedAdvertisementPaysNothingAndTheShopStillWorks) {
    Boot(Quillmere::DesktopHost::Mode::Decline);
    StartGame();
    const int before = Money();
    TapWidget("BtnAddMoney");
    // A full second, against the single frame a granted answer needs, so a late payment would be
    // caught as well.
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
    // Two loads on top of the one in Boot: an object added again at each hub load would be counted
    // three times below instead of once.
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
    // 2 is the stored status of an adult, as the log line checked below shows. It has to be
    // written before Boot, because the start scene decides by it whether to ask the player.
    eng::PlayerPrefs::SetInt("IsVerified5", 2);
    Boot();
    EXPECT_TRUE(log.Contains("verifieded is:成年"));
    // This text opens the warning logged when the hub cannot be loaded, so its absence shows that
    // the load by index went through.
    EXPECT_FALSE(log.Contains("请确保游戏正式场景"));
    EXPECT_FALSE(Shown(StartScene::kLoadingPanel)) << "shown for the load, hidden by the hub";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);
}

TEST_F(kit, TheHostSwitchesTheEyePanelOnAndThePlayerClosesIt) {
    Boot();
    // The message carries an object name, a method name and one string, which here holds both the
    // command and its value.
    eng::HostMessages::Send("AutoAdSettings", "Receiver", "EyePanel true");
    // 180 * 60 = 10800 frames, stepped without waiting for real time.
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
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts and reads it.
    std::ofstream(file) << R"({"launchCommands": "SetPlatform Harmony", "colour": "blue"})";
    ProgramRun r = RunProgram("--headless --frames 10 --data-dir " + dir + " --kit-settings " + file);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // An unknown key is reported but does not stop the start: the exit code is 0 and the launch
    // commands in the same file still run.
    EXPECT_NE(r.output.find("unknown key \"colour\""), std::string::npos) << r.output;
    const size_t batch = r.output.find("设置当前发布平台为：Harmony");
    ASSERT_NE(batch, std::string::npos) << r.output;
    // The search begins at the first message, so this one counts only if it was printed after the
    // platform had been switched.
    EXPECT_NE(r.output.find("当前游戏发布平台：Harmony", batch), std::string::npos) << "the refresh built the bridge";

    // kit.json in the data folder is read without the option; a bad value keeps the default.
    std::ofstream(dir + "/kit.json") << R"({"hostMode": 3, "launchCommands": ["Reward true"]})";
    // No settings option this time. The number given for hostMode is refused, and the host's log
    // line below shows that the desktop host is still in use.
    r = RunProgram("--headless --frames 10 --data-dir " + dir);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("\"hostMode\" must be"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Desktop host: GetAppType()"), std::string::npos);
    // A settings file that does not exist is reported as well, and the game still runs its frames
    // and exits with 0.
    const ProgramRun missing = RunProgram("--headless --frames 5 --data-dir " + dir + " --kit-settings " + dir + "/none.json");
    EXPECT_EQ(missing.exitCode, 0) << missing.output;
    EXPECT_NE(missing.output.find("cannot be read"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(kit, ClearingTheDataAtStartDeletesTheThreeVerificationKeys) {
    eng::PlayerPrefs::SetInt("IsVerified5", 2);
    eng::PlayerPrefs::SetString("IdentityNum5", "00000019900307002X");
    eng::PlayerPrefs::SetString("UserName5", "张三");
    // The one entry that is not about verification, stored to show that the clearing does not wipe
    // everything.
    eng::PlayerPrefs::SetInt("App_Language5", 2);
    KitSettings clear;
    clear.compliance = true;
    clear.clearDataRuntime = true;
    StartWith(clear);
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("清空实名认证数据成功"));
    for (const char* key : {"IsVerified5", "IdentityNum5", "UserName5"}) EXPECT_FALSE(eng::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("App_Language5"), 2) << "the language choice stays";
    EXPECT_TRUE(log.Contains("verifieded is:未认证")) << "the stored adult is asked again";
    // Had the stored 2 survived, the start would have gone on to the hub, as it does for the
    // stored adult.
    EXPECT_NE(eng::SceneManager::GetActiveScene().name(), Scenes::kHub);
}

TEST_F(kit, WithoutTheHubInTheBuildTheStartSceneStaysWithAWarning) {
    eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>());
    // Only index 0 is registered, so the start scene's load of index 1 finds nothing.
    eng::SceneManager::AddToBuild("Start", [] { StartScene::Build(); });
    eng::SceneManager::LoadScene(0);
    engine.LoadPendingScene();
    engine.RunFrames(3);
    // Compared up to the point where the error text begins, line break included, so the wording of
    // the error itself is left open.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "请确保游戏正式场景在BuildSetting中的索引为1.\r\n错误信息："));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Start");
}

TEST_F(kit, ASecondConfirmWhileTheCheckRunsLeavesOneVerification) {
    auto owned = std::make_unique<eng::FakeHttpClient>();
    // The service takes ownership of the client, so a plain pointer is kept for the calls below;
    // it is valid while the service holds that client.
    eng::FakeHttpClient* http = owned.get();
    engine.Service<eng::HttpService>().SetClient(std::move(owned));
    int records = 0;
    // Two kinds of request are told apart by URL: a status record, which is counted, and the
    // identity check, which gets a match with a birthday in 1980 and so ends as the adult status
    // 2.
    http->SetHandler([&records](const eng::HttpRequest& r) {
        if (r.url.find("set-auth-status") != std::string::npos) {
            ++records;
            return eng::FakeHttpClient::Answer(200, R"({"result":"ok"})");
        }
        return eng::FakeHttpClient::Answer(200, R"({"resp":{"code":0,"desc":"匹配"},"data":{"birthday":"1980-01-01"}})");
    });
    // Answers wait until ReleaseHeld, so the first check is still running when the button is
    // tapped again.
    http->SetHolding(true);
    KitSettings on;
    on.compliance = true;
    on.splashSeconds = 1;
    on.identityServiceUrl = "https://id.example.test/verify";
    on.identityAppCode = "0123456789abcdef0123456789abcdef";
    on.complianceServiceUrl = "https://compliance.example.test";
    StartWith(on);
    // 90 frames are 1.5 s, past the one-second splash, so the taps below reach the panel.
    engine.RunFrames(90);
    for (const auto& [field, text] : {std::pair{VerifiedContent::kUserNameField, "张三"},
                                      std::pair{VerifiedContent::kIdentityField, "00000019900307002X"}}) {
        // The tap gives the field the focus, and the typed text goes to the focused field. The
        // step afterwards lets it be taken in before the next field is tapped.
        TapWidget(field);
        eng::Keyboard::current()->AddText(text);
        engine.Step();
    }
    TapWidget(VerifiedContent::kConfirmButton);
    ASSERT_EQ(http->requests().size(), 1u);
    TapWidget(VerifiedContent::kConfirmButton);
    EXPECT_EQ(http->requests().size(), 1u) << "the confirm button waits for the answer";

    // A confirm that gets through all the same starts the check over; the first one's answer
    // then counts for nothing.
    eng::FindObjectOfType<Quillmere::VerifiedPanel>(true)->OnBtnConfirmClick();
    // The direct call goes round the waiting button, so a second check is sent while the first is
    // still held.
    EXPECT_EQ(http->requests().size(), 2u);
    // An answer can lead to a further request, which is held in its turn, so releasing once is not
    // enough. Each round frees what is waiting and runs three frames for the next request to go
    // out.
    for (int i = 0; i < 5; ++i) {
        http->ReleaseHeld();
        engine.RunFrames(3);
    }
    // Both identity checks are answered with a match, so if the first answer still counted there
    // would be 2 records.
    EXPECT_EQ(records, 1) << "one verified player is recorded once";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);
}

}  // namespace
