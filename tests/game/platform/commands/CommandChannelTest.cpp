// The native command channel: lines and arguments cut exactly, the four commands with their
// strict arguments, failures logged as invalid tokens, and one refresh after every batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/HostMessages.h"
#include "engine/render/Camera.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/commands/CmdManager.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/commands/KitCommands.h"
#include "game/platform/ads/PlatformHarmony.h"
#include "game/platform/ads/VideoIcon.h"
#include "support/KitRoot.h"

namespace {

using Quillmere::AppPlatform;
using Quillmere::GamePlatform;

// Commands enter in two ways. CmdManager::Execute runs one line and returns whether it succeeded,
// while the settings' Receiver takes a whole batch, logs what failed and ends with a refresh. The
// fixture sets up the components that the commands change and counts the refreshes.
class CommandChannelTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ad = BuildKitRoot(false);
        // The settings and the eye manager are both created before either wakes, so neither wakes
        // into a half-built scene.
        engine.SuspendWakes();
        settings = eng::GameObject::Create("Settings")->AddComponent<AutoAdSettings>();
        eye = eng::GameObject::Create("EyeManager")->AddComponent<APK::EyeManager>();
        engine.ResumeWakes();
        refreshes = 0;
        // The subscription is made after waking and with the count at zero, and the log is cleared
        // last, so a test sees only the refreshes and lines it causes itself.
        AutoAdSettings::SubscribeRefresh(settings, [this] { ++refreshes; });
        log.Clear();
    }
    bool Invalid() const { return log.Contains(eng::LogLevel::Error, "Invalid token : "); }
    // The whole error line that names an invalid token; empty when there is none.
    std::string InvalidLine() const {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. A line that merely mentions the words further on is passed over.
        for (const eng::LogLine& l : log.lines())
            if (l.level == eng::LogLevel::Error && l.text.rfind("Invalid token : ", 0) == 0) return l.text;
        return "";
    }

    Quillmere::AdComponent* ad = nullptr;
    AutoAdSettings* settings = nullptr;
    APK::EyeManager* eye = nullptr;
    int refreshes = 0;
};

TEST_F(CommandChannelTest, CommandLinesTable) {
    // The rows share one kit and run in order, and a refused line must leave the platform as it
    // was. That is why Google, set by 104, stays expected through the bad lines until 7 is
    // accepted. A number needs no matching enumerator, but names must match in case, and signs,
    // commas, extra blanks and overflowing values are refused.
    struct Case {
        const char* line;
        bool ok;
        GamePlatform platform;  // expected after the line
        AppPlatform app;
    } cases[] = {
        {"SetPlatform Harmony", true, GamePlatform::Harmony, AppPlatform::Harmony},
        {"SetPlatform 104", true, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform hw", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform  Hw", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform +5", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform 5 ", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform 99999999999", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform 1,0", false, GamePlatform::Google, AppPlatform::Android},
        {"SetPlatform 7", true, static_cast<GamePlatform>(7), AppPlatform::Android},
        {"SetPlatform", true, static_cast<GamePlatform>(7), AppPlatform::Android},
        {"setplatform Hw", false, static_cast<GamePlatform>(7), AppPlatform::Android},
        {"Launch Hw", false, static_cast<GamePlatform>(7), AppPlatform::Android},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(AdEvent::CmdManager::Execute(c.line), c.ok) << c.line;
        EXPECT_EQ(Invalid(), !c.ok) << c.line;
        EXPECT_EQ(settings->platform, c.platform) << c.line;
        EXPECT_EQ(ad->CurrentAppPlatform(), c.app) << c.line;
    }
    log.Clear();
    // Without an argument the command reports the platform and changes nothing. The value 7 has no
    // name, so it is printed as a number.
    AdEvent::CmdManager::Execute("SetPlatform");
    EXPECT_TRUE(log.Contains("Current Platform:7"));
}

TEST_F(CommandChannelTest, RewardEyePanelAndOrientationArguments) {
    log.Clear();
    // With no argument the command prints the present state and its usage, and the check below
    // confirms that the switch has not moved.
    EXPECT_TRUE(AdEvent::CmdManager::Execute("Reward"));
    EXPECT_TRUE(log.Contains("False\nTrue 表示直接发放奖励，无激励角标;False 反之"));
    EXPECT_FALSE(ad->SimulatedRewards());

    // True and false are read without regard to case. The reward icon is the opposite of simulated
    // rewards: it is enabled only while a real advertisement has to be watched.
    EXPECT_TRUE(AdEvent::CmdManager::Execute("Reward TRUE"));
    EXPECT_TRUE(ad->SimulatedRewards());
    EXPECT_FALSE(ad->RewardIconEnable());
    EXPECT_TRUE(AdEvent::CmdManager::Execute("Reward fAlSe"));
    EXPECT_FALSE(ad->SimulatedRewards());
    EXPECT_TRUE(ad->RewardIconEnable());

    log.Clear();
    EXPECT_FALSE(AdEvent::CmdManager::Execute("Reward true false"));
    EXPECT_TRUE(log.Contains("AdEvent.CmdException"));
    // "Reward " does not count as a bare command. Its trailing blank yields one empty argument,
    // which is neither true nor false, so the line is refused instead of printing the state.
    for (const char* bad : {"Reward yes", "Reward 1", "Reward ", "EyePanel on"}) {
        log.Clear();
        EXPECT_FALSE(AdEvent::CmdManager::Execute(bad)) << bad;
        EXPECT_TRUE(Invalid()) << bad;
    }

    EXPECT_TRUE(AdEvent::CmdManager::Execute("EyePanel True"));
    EXPECT_TRUE(eye->Enabled());
    EXPECT_TRUE(AdEvent::CmdManager::Execute("SetOrientation 1"));
    EXPECT_EQ(settings->orientation, Ori::Portrait);
    EXPECT_TRUE(AdEvent::CmdManager::Execute("SetOrientation -3")) << "unchecked here, checked where used";
    // The number is cast without a range check, so code that reads the orientation has to cope
    // with values outside the enumeration.
    EXPECT_EQ(static_cast<int>(settings->orientation), -3);
    EXPECT_FALSE(AdEvent::CmdManager::Execute("SetOrientation 1.5"));
}

TEST_F(CommandChannelTest, ABatchRunsEveryLineAndEndsWithOneRefreshWhateverFailed) {
    // Both kinds of line ending are accepted, and the two commands share one refresh at the end.
    settings->Receiver("Reward true\r\nEyePanel true\n");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(ad->SimulatedRewards());
    EXPECT_TRUE(eye->Enabled());

    settings->Receiver("Nonsense\nReward maybe\n\r\n");
    EXPECT_EQ(refreshes, 2) << "the refresh follows failed lines";
    // Even a batch without any line brings a refresh, so an empty message can be used to ask for
    // one.
    settings->Receiver("");
    EXPECT_EQ(refreshes, 3);

    // The line echoed into the log is capped and its control characters escaped.
    log.Clear();
    // The escape character tests the cleaning and the 500 letters test the cap, both in one
    // unknown command.
    settings->Receiver(std::string("Bad\x1b[31m ") + std::string(500, 'x'));
    ASSERT_TRUE(Invalid());
    for (const eng::LogLine& l : log.lines()) {
        if (l.text.find("Invalid token") == std::string::npos) continue;
        EXPECT_EQ(l.text.find('\x1b'), std::string::npos);
        // The character has to appear in its written form, with upper-case hexadecimal digits, so
        // the log still shows what was sent.
        EXPECT_NE(l.text.find("\\x1B"), std::string::npos);
        // The bound covers the whole entry, including the prefix and the reason, which may repeat
        // part of the line.
        EXPECT_LT(l.text.size(), 600u);
    }
}

TEST_F(CommandChannelTest, ABatchFullOfBadLinesNamesAFewAndCountsTheRest) {
    struct Case {
        int bad;
        int named;
        const char* counted;  // the count line, or "" when every failure is named
    };
    // The first five failures are named and the rest only counted: 6 bad lines leave 1, and 1000
    // leave 995. At exactly five there is nothing left over, so no count line appears.
    const Case cases[] = {{5, 5, ""}, {6, 5, "1 more invalid command lines"}, {1000, 5, "995 more invalid command lines"}};
    for (const Case& c : cases) {
        std::string batch;
        for (int i = 0; i < c.bad; ++i) batch += "Nonsense" + std::to_string(i) + "\n";
        batch += "EyePanel true\n";
        // The eye manager is switched off before each batch, so it can be on afterwards only if
        // the last line was reached.
        eye->SetEnabled(false);
        log.Clear();
        settings->Receiver(batch);
        EXPECT_TRUE(eye->Enabled()) << "a good line after the bad ones still runs";
        EXPECT_EQ(log.Count("Invalid token : "), c.named) << c.bad;
        // The first character of counted is zero for the empty text, which makes this expect no
        // count line in that case.
        EXPECT_EQ(log.Count(" more invalid command lines"), *c.counted ? 1 : 0) << c.bad;
        if (*c.counted) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.counted)) << c.bad;
        }
    }
    // Each batch counts afresh.
    log.Clear();
    settings->Receiver("Nonsense\n");
    EXPECT_EQ(log.Count("Invalid token : "), 1);
}

TEST_F(CommandChannelTest, RefreshRebuildsTheBridgeAndOneFailingSubscriberSparesTheOthers) {
    int after = 0;
    // The throwing subscriber is added before the counting one, so after can reach 1 only if the
    // refresh catches the exception and goes on.
    AutoAdSettings::SubscribeRefresh(settings, [] { throw std::runtime_error("badge gone"); });
    AutoAdSettings::SubscribeRefresh(settings, [&] { ++after; });
    settings->Receiver("SetPlatform Harmony");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "badge gone"));
    EXPECT_EQ(ad->CurrentGamePlatformType(), GamePlatform::Harmony);
    // The type alone could change while the old bridge stayed in use. The cast proves that a
    // bridge of the new kind was really made.
    EXPECT_NE(dynamic_cast<Quillmere::PlatformHarmony*>(ad->CurrentGamePlatform()), nullptr);
}

TEST_F(CommandChannelTest, AnInvalidLineIsLoggedWholeWithTheReason) {
    struct Case {
        const char* line;
        const char* logged;
    } cases[] = {
        {"Launch Hw", "Invalid token : Launch Hw\n AdEvent.CmdException: no command is named \"Launch\""},
        {"SetPlatform hw", "Invalid token : SetPlatform hw\n AdEvent.CmdException: \"hw\" is not a GamePlatform"},
        {"EyePanel on", "Invalid token : EyePanel on\n AdEvent.CmdException: \"on\" is not true or false"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // A last line without a line break is still run. The comparison is exact, including the
        // line break and the single blank before the reason.
        settings->Receiver(c.line);
        EXPECT_EQ(InvalidLine(), c.logged);
    }
}

TEST_F(CommandChannelTest, TheFirstFrameAnnouncesTheConfiguredPlatform) {
    // The platform is written straight into the member, with no command, so the refresh counted
    // below comes from the first frame itself.
    settings->platform = GamePlatform::Harmony;
    engine.Step();
    EXPECT_TRUE(log.Contains("设置当前发布平台为：Harmony"));
    EXPECT_FALSE(Invalid());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ad->CurrentGamePlatformType(), GamePlatform::Harmony);
    EXPECT_NE(dynamic_cast<Quillmere::PlatformHarmony*>(ad->CurrentGamePlatform()), nullptr);
}

TEST_F(CommandChannelTest, ADisabledSettingsObjectLeavesTheAdvertisementComponentAlone) {
    // Disabling stops only the step that passes the platform on to the advertising component. The
    // command still runs and stores Oppo, and the refresh still reaches the other subscribers.
    settings->SetEnabled(false);
    settings->Receiver("SetPlatform Oppo");
    EXPECT_EQ(refreshes, 1) << "the other subscribers still hear the refresh";
    EXPECT_EQ(ad->CurrentGamePlatformType(), GamePlatform::Hw);
    EXPECT_FALSE(log.Contains("当前游戏运营平台："));
    settings->SetEnabled(true);
    // This empty batch names no platform. Its refresh carries over the Oppo stored while the
    // component was disabled.
    settings->Receiver("");
    EXPECT_EQ(ad->CurrentGamePlatformType(), GamePlatform::Oppo);
}

TEST_F(CommandChannelTest, RewardSwitchesEveryRewardBadge) {
    engine.SuspendWakes();
    std::vector<eng::GameObject*> badges;
    for (int i = 0; i < 2; ++i) {
        badges.push_back(eng::GameObject::Create("VideoIcon"));
        badges.back()->AddComponent<VideoIcon>();
    }
    engine.ResumeWakes();
    // The second batch must bring back the badges that the first one hid, so an inactive badge
    // still has to hear the refresh.
    for (const auto& [batch, shown] : {std::pair{"Reward true", false}, std::pair{"Reward false", true},
                                       std::pair{"Reward TRUE", false}}) {
        settings->Receiver(batch);
        for (eng::GameObject* badge : badges) EXPECT_EQ(badge->activeSelf(), shown) << batch;
    }
}

TEST_F(CommandChannelTest, ArgumentsAreCutAtEverySingleBlank) {
    // Every blank separates, so two in a row leave an empty argument between them and one at the
    // end leaves an empty last argument. The commands can then refuse sloppy lines instead of
    // quietly repairing them.
    struct Case {
        const char* line;
        const char* word;
        std::vector<std::string> args;
    } cases[] = {
        {"Reward", "Reward", {}},
        {"Reward ", "Reward", {""}},
        {"SetPlatform  Hw", "SetPlatform", {"", "Hw"}},
        {"a b c", "a", {"b", "c"}},
    };
    for (const Case& c : cases) {
        std::string word;
        std::vector<std::string> args;
        AdEvent::CmdManager::SplitLine(c.line, word, args);
        EXPECT_EQ(word, c.word) << c.line;
        EXPECT_EQ(args, c.args) << c.line;
    }
    // Lines behave differently from arguments: either line-ending character cuts, and empty pieces
    // are dropped, so doubled breaks add nothing.
    EXPECT_EQ(AdEvent::CmdManager::SplitLines("a\r\rb\n\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CommandChannelTest, TheOrientationOnWakingFollowsTheScreen) {
    const float widest = eng::Screen::widestAspect();
    eng::Screen::SetWidestAspect(0);  // any shape: the frame is the screen
    // The screen is shared by all tests, so its size and widest aspect are kept here and put back
    // at the end.
    const int width = eng::Screen::width(), height = eng::Screen::height();
    // Only a screen wider than it is high counts as landscape. The square 700 by 700 therefore
    // gives portrait.
    const struct {
        int w, h;
        Ori expected;
    } cases[] = {{800, 600, Ori::Landscape}, {600, 800, Ori::Portrait}, {700, 700, Ori::Portrait}};
    for (const auto& c : cases) {
        eng::Screen::SetSize(c.w, c.h);
        // The fixture's settings already hold the place of the single instance. Without the reset,
        // the component created next would be a surplus one and would remove itself.
        AutoAdSettings::Reset();
        auto* woke = eng::GameObject::Create("Settings")->AddComponent<AutoAdSettings>();
        EXPECT_EQ(woke->orientation, c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(AutoAdSettings::InitOrientation(), c.expected) << c.w << "x" << c.h;
    }
    eng::Screen::SetSize(width, height);
    eng::Screen::SetWidestAspect(widest);
}

TEST_F(CommandChannelTest, TheHostReachesTheChannelByTheNameItGivesItsObject) {
    // SetUp created this object under the name Settings. The component renames it on waking,
    // because messages from the host are addressed by object name.
    EXPECT_EQ(settings->gameObject()->name(), "AutoAdSettings");
    // One message carries two lines, and both take effect before SendNow returns, with a single
    // refresh.
    EXPECT_TRUE(eng::HostMessages::SendNow("AutoAdSettings", "Receiver", "Reward true\nEyePanel true"));
    EXPECT_TRUE(ad->SimulatedRewards());
    EXPECT_TRUE(eye->Enabled());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(CommandChannelTest, ASecondSettingsComponentRemovesItselfAndLeavesItsObject) {
    eng::GameObject* later = eng::GameObject::Create("Later");
    later->AddComponent<AutoAdSettings>();
    // The check waits for a step, by which time the surplus component must be gone. Only the
    // component goes: its object may carry other things and is left in the scene.
    engine.Step();
    EXPECT_EQ(AutoAdSettings::Instance(), settings);
    EXPECT_NE(eng::GameObject::Find("Later"), nullptr);
    EXPECT_EQ(later->GetComponent<AutoAdSettings>(), nullptr);
}

}  // namespace
