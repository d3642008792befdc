// The host bridge: calls by name that never throw across it, host messages delivered at the
// start of the next frame to registered handlers only, and the desktop host's modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"

namespace {

class Listener : public eng::Component {
public:
    void Awake() override {
        eng::HostMessages::Register(this, "OnRewardedVideoAdSuccess", [this](const std::string& t) { got.push_back(t); });
    }
    bool WantsUpdates() const override { return false; }
    std::vector<std::string> got;
};

class Throwing : public eng::HostBridge {
public:
    eng::HostResult Call(const std::string&, const std::vector<std::string>&, eng::HostReturn) override {
        throw std::runtime_error("activity gone");
    }
};

class HostBridgeTest : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::LogCapture log;
};

TEST_F(HostBridgeTest, WithoutABridgeOrWithAThrowingOneEveryCallFailsWithAMessage) {
    eng::HostResult none = eng::Host::Call("ShowInterstitialAd", {}, eng::HostReturn::Nothing);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.empty());
    eng::Host::SetBridge(std::make_unique<Throwing>());
    eng::HostResult thrown = eng::Host::Call("GetAppType", {}, eng::HostReturn::Text);
    EXPECT_FALSE(thrown.ok);
    EXPECT_EQ(thrown.error, "activity gone");
}

TEST_F(HostBridgeTest, ARewardIsGrantedAtTheStartOfTheNextFrameOnlyToRegisteredHandlers) {
    eng::GameObject* root = eng::GameObject::Create("Game Framework");
    auto* listener = root->AddComponent<Listener>();
    eng::Host::SetBridge(std::make_unique<eng::DesktopHost>());
    ASSERT_TRUE(eng::Host::Call("ShowRewardedVideoAd", {"42"}, eng::HostReturn::Nothing).ok);
    EXPECT_TRUE(log.Contains("Desktop host: ShowRewardedVideoAd(\"42\")"));
    EXPECT_TRUE(listener->got.empty()) << "nothing arrives inside the call";
    engine.Step();
    EXPECT_EQ(listener->got, std::vector<std::string>{"42"});

    // A method nobody registered reaches nothing, however the object is made.
    eng::HostMessages::Send("Game Framework", "Awake", "");
    eng::HostMessages::Send("Nobody", "OnRewardedVideoAdSuccess", "1");
    engine.Step();
    EXPECT_EQ(listener->got.size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Game Framework.Awake dropped"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Nobody.OnRewardedVideoAdSuccess dropped"));

    // A disabled handler skips; a destroyed one is gone.
    listener->SetEnabled(false);
    EXPECT_FALSE(eng::HostMessages::SendNow("Game Framework", "OnRewardedVideoAdSuccess", "2"));
    listener->SetEnabled(true);
    eng::Destroy(listener);
    engine.Step();
    EXPECT_FALSE(eng::HostMessages::SendNow("Game Framework", "OnRewardedVideoAdSuccess", "3"));
}

TEST_F(HostBridgeTest, DesktopHostModesAndAnswers) {
    auto owned = std::make_unique<eng::DesktopHost>(eng::DesktopHost::Mode::Decline, "Reward true");
    eng::DesktopHost* host = owned.get();
    eng::Host::SetBridge(std::move(owned));
    eng::GameObject* root = eng::GameObject::Create("Game Framework");
    auto* listener = root->AddComponent<Listener>();
    std::vector<std::string> commands;
    auto* channel = eng::GameObject::Create("AutoAdSettings")->AddComponent<Listener>();
    eng::HostMessages::Register(channel, "Receiver", [&](const std::string& t) { commands.push_back(t); });

    EXPECT_TRUE(eng::Host::Call("ShowRewardedVideoAd", {"1"}, eng::HostReturn::Nothing).ok);
    EXPECT_EQ(eng::Host::Call("GetAppType", {}, eng::HostReturn::Text).text, "0");
    EXPECT_EQ(eng::Host::Call("GetAppLanguage", {}, eng::HostReturn::Integer).integer, 0);
    EXPECT_EQ(eng::Host::Call(eng::DesktopHost::kQuitPermission, {}, eng::HostReturn::Integer).integer, 0);
    engine.Step();
    EXPECT_TRUE(listener->got.empty()) << "declined: no answer";
    engine.Step();
    EXPECT_EQ(commands, std::vector<std::string>{"Reward true"}) << "the launch batch follows the first frame";
    engine.Step();
    EXPECT_EQ(commands.size(), 1u) << "once";

    host->SetMode(eng::DesktopHost::Mode::Fail);
    EXPECT_FALSE(eng::Host::Call("BaoXiang", {}, eng::HostReturn::Nothing).ok);
    host->SetMode(eng::DesktopHost::Mode::Grant);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(eng::Host::Call("Quit", {}, eng::HostReturn::Nothing).ok);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(host->calls(), 6);

    eng::DesktopHost::Mode mode{};
    EXPECT_TRUE(eng::DesktopHost::ParseMode("fail", mode));
    EXPECT_EQ(mode, eng::DesktopHost::Mode::Fail);
    EXPECT_FALSE(eng::DesktopHost::ParseMode("Grant", mode));
}

TEST_F(HostBridgeTest, ApplicationNotificationsAndSystemLanguage) {
    int lowMemory = 0, quitting = 0;
    const int token = eng::Application::AddLowMemoryListener([&] { ++lowMemory; });
    eng::Application::AddQuittingListener([&] { ++quitting; });
    eng::Application::NotifyLowMemory();
    eng::Application::RemoveListener(token);
    eng::Application::NotifyLowMemory();
    eng::Application::NotifyQuitting();
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(quitting, 1);

    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    struct Case {
        const char* all;
        const char* lang;
        const char* code;
    } cases[] = {{"", "zh_CN.UTF-8", "zh"}, {"en_US.UTF-8", "zh_CN.UTF-8", "en"}, {"", "C", ""}, {"", "", ""},
                 {"", "de@euro", "de"}};
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LC_ALL", c.all, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(eng::Application::SystemLanguageCode(), c.code) << c.all << "/" << c.lang;
    }
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

}  // namespace
