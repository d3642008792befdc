// The host bridge: calls by name that never throw across it, and host messages delivered at
// the start of the next frame to registered handlers only.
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
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"

namespace {

// Drives the host bridge from both ends: calls go out through the bridge last handed to eng::Host,
// and named messages come back through eng::HostMessages to handlers a component registered in
// Awake. Echo closes the loop, since its Call sends the answer that Listener later collects in
// got, so a test can check when it arrives as well as what it holds. Messages passed to Send need
// an engine.Step() before they are delivered, while SendNow reports its result at once. The last
// test covers application notifications and the language code taken from the process environment.
class Listener : public eng::Component {
public:
    void Awake() override {
        eng::HostMessages::Register(this, "OnAnswer", [this](const std::string& t) { got.push_back(t); });
    }
    bool WantsUpdates() const override { return false; }
    std::vector<std::string> got;
};

// Answers "Ask" later, with its first argument sent to "Host Root".
class Echo : public eng::HostBridge {
public:
    eng::HostResult Call(const std::string& method, const std::vector<std::string>& args, eng::HostReturn) override {
        // front() on an empty vector is undefined, so a call without arguments answers with an
        // empty text.
        if (method == "Ask") eng::HostMessages::Send("Host Root", "OnAnswer", args.empty() ? "" : args.front());
        eng::HostResult r;
        r.ok = true;
        return r;
    }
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
    // This has to run before SetBridge below, because it is the case with no bridge. Only a
    // non-empty error is asked for, not its wording.
    eng::HostResult none = eng::Host::Call("Show", {}, eng::HostReturn::Nothing);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.empty());
    eng::Host::SetBridge(std::make_unique<Throwing>());
    eng::HostResult thrown = eng::Host::Call("Name", {}, eng::HostReturn::Text);
    EXPECT_FALSE(thrown.ok);
    // The text given to the exception comes through unchanged as the error.
    EXPECT_EQ(thrown.error, "activity gone");
}

TEST_F(HostBridgeTest, AnAnswerArrivesAtTheStartOfTheNextFrameOnlyAtRegisteredHandlers) {
    eng::GameObject* root = eng::GameObject::Create("Host Root");
    auto* listener = root->AddComponent<Listener>();
    eng::Host::SetBridge(std::make_unique<Echo>());
    ASSERT_TRUE(eng::Host::Call("Ask", {"42"}, eng::HostReturn::Nothing).ok);
    EXPECT_TRUE(listener->got.empty()) << "nothing arrives inside the call";
    engine.Step();
    EXPECT_EQ(listener->got, std::vector<std::string>{"42"});

    // A method nobody registered reaches nothing, however the object is made.
    eng::HostMessages::Send("Host Root", "Awake", "");
    // Here the method name is a registered one but the object name is not, so a message needs both
    // to match.
    eng::HostMessages::Send("Nobody", "OnAnswer", "1");
    engine.Step();
    EXPECT_EQ(listener->got.size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Host Root.Awake dropped"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Nobody.OnAnswer dropped"));

    // A disabled handler skips; a destroyed one is gone.
    listener->SetEnabled(false);
    EXPECT_FALSE(eng::HostMessages::SendNow("Host Root", "OnAnswer", "2"));
    // Enabled again first, so that the refusal after Destroy cannot be put down to the disabled
    // state.
    listener->SetEnabled(true);
    eng::Destroy(listener);
    engine.Step();
    EXPECT_FALSE(eng::HostMessages::SendNow("Host Root", "OnAnswer", "3"));
}

TEST_F(HostBridgeTest, ApplicationNotificationsAndSystemLanguage) {
    int lowMemory = 0, quitting = 0;
    const int token = eng::Application::AddLowMemoryListener([&] { ++lowMemory; });
    eng::Application::AddQuittingListener([&] { ++quitting; });
    eng::Application::NotifyLowMemory();
    // Removed between two notifications, so a count of 1 means the first was heard and the second
    // was not.
    eng::Application::RemoveListener(token);
    eng::Application::NotifyLowMemory();
    eng::Application::NotifyQuitting();
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(quitting, 1);

    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // The values are copied because setenv may invalidate what getenv returned. After that, saved
    // is used only to tell an unset variable from an empty one.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    struct Case {
        const char* all;
        const char* lang;
        // A non-empty LC_ALL wins over LANG, so "en_US.UTF-8" with "zh_CN.UTF-8" gives "en". The
        // code ends before "_" or "@", and "C" counts as no language.
        const char* code;
    } cases[] = {{"", "zh_CN.UTF-8", "zh"}, {"en_US.UTF-8", "zh_CN.UTF-8", "en"}, {"", "C", ""}, {"", "", ""},
                 {"", "de@euro", "de"}};
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LC_ALL", c.all, 1);
        setenv("LANG", c.lang, 1);
        // EXPECT lets the loop run on to the restoring below; a failed ASSERT would return and
        // leave the environment changed for later tests.
        EXPECT_EQ(eng::Application::SystemLanguageCode(), c.code) << c.all << "/" << c.lang;
    }
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

}  // namespace
