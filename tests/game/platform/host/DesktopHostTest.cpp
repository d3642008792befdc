// The desktop host answers the kit as a phone host would: rewards at the start of the next
// frame to the kit root, the launch batch to the command channel once after the first frame,
// and its three modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/GameEntry.h"
#include "game/platform/ads/Constant.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "support/GameTest.h"

namespace {

using Quillmere::DesktopHost;
using Method = Quillmere::Constant::AdMethodName;

// Records what one host message brings.
class Inbox : public eng::Component {
public:
    bool WantsUpdates() const override { return false; }
    // Keeps each text in order of arrival, so a test can check both what came and how often.
    void Listen(const char* method) {
        eng::HostMessages::Register(this, method, [this](const std::string& t) { got.push_back(t); });
    }
    std::vector<std::string> got;
};

class DesktopHostTest : public GameTest {
protected:
    eng::Engine engine;
    eng::LogCapture log;
    DesktopHost* host = nullptr;
    Inbox* rewards = nullptr;
    Inbox* commands = nullptr;

    // Has to run before the first host call. The bridge takes ownership of the host, so the raw
    // pointer is kept first. The two objects carry the names the host sends to; under other names
    // their inboxes would stay empty.
    void Install(DesktopHost::Mode mode, std::string launchBatch = "") {
        auto owned = std::make_unique<DesktopHost>(mode, std::move(launchBatch));
        host = owned.get();
        eng::Host::SetBridge(std::move(owned));
        rewards = eng::GameObject::Create(Quillmere::GameEntry::kRootName)->AddComponent<Inbox>();
        rewards->Listen(Quillmere::NativeMsgReceiver::kRewardedVideoSuccess);
        commands = eng::GameObject::Create(AutoAdSettings::kObjectName)->AddComponent<Inbox>();
        commands->Listen(AutoAdSettings::kReceiverMethod);
    }
};

TEST_F(DesktopHostTest, GrantsARewardAtTheStartOfTheNextFrameToTheKitRoot) {
    Install(DesktopHost::Mode::Grant);
    ASSERT_TRUE(eng::Host::Call(Method::ShowRewardedVideoAd, {"42"}, eng::HostReturn::Nothing).ok);
    EXPECT_TRUE(log.Contains("Desktop host: ShowRewardedVideoAd(\"42\")"));
    EXPECT_TRUE(rewards->got.empty()) << "nothing arrives inside the call";
    engine.Step();
    EXPECT_EQ(rewards->got, std::vector<std::string>{"42"});
    EXPECT_TRUE(commands->got.empty()) << "no launch batch, nothing sent";
}

TEST_F(DesktopHostTest, ModesAndAnswers) {
    Install(DesktopHost::Mode::Decline, "Reward true");
    // Declining still counts as a successful call. The player simply gets no reward, which the
    // empty inbox shows after the next frame.
    EXPECT_TRUE(eng::Host::Call(Method::ShowRewardedVideoAd, {"1"}, eng::HostReturn::Nothing).ok);
    EXPECT_EQ(eng::Host::Call(Method::GetAppType, {}, eng::HostReturn::Text).text, "0");
    EXPECT_EQ(eng::Host::Call(Method::GetAppLanguage, {}, eng::HostReturn::Integer).integer, 0);
    EXPECT_EQ(eng::Host::Call(Method::IsQuitPermitted, {}, eng::HostReturn::Integer).integer, 0);
    engine.Step();
    EXPECT_TRUE(rewards->got.empty()) << "declined: no answer";
    // The batch is not there after the first step and needs this second one; the third step below
    // shows that it is not sent again.
    engine.Step();
    EXPECT_EQ(commands->got, std::vector<std::string>{"Reward true"}) << "the launch batch follows the first frame";
    engine.Step();
    EXPECT_EQ(commands->got.size(), 1u) << "once";

    host->SetMode(DesktopHost::Mode::Fail);
    // In this mode the call itself reports failure, unlike a declined one.
    EXPECT_FALSE(eng::Host::Call(Method::BaoXiang, {}, eng::HostReturn::Nothing).ok);
    host->SetMode(DesktopHost::Mode::Grant);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(eng::Host::Call(Method::Quit, {}, eng::HostReturn::Nothing).ok);
    EXPECT_TRUE(engine.quitRequested());
    // Four calls while declining, the failed one and Quit make 6, so a failed call is counted as
    // well. Changing the mode is not a call.
    EXPECT_EQ(host->calls(), 6);

    DesktopHost::Mode mode{};
    // Mode names are matched in lower case only, so "Grant" is refused below.
    EXPECT_TRUE(DesktopHost::ParseMode("fail", mode));
    EXPECT_EQ(mode, DesktopHost::Mode::Fail);
    EXPECT_FALSE(DesktopHost::ParseMode("Grant", mode));
}

}  // namespace
