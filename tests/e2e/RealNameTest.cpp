// The real-name check in the whole game, over real HTTPS: a server on the loopback interface
// with a certificate made by the test plays the identity-card and compliance services; the
// game's own HTTP client trusts that certificate through the kit settings.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/backend/curl/CurlHttpClient.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameStart.h"
#include "game/content/Scenes.h"
#include "game/content/VerifiedContent.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/VerifiedPanel.h"
#include "support/Taps.h"
#include "support/TestIdentity.h"
#include "support/https/TestHttpsServer.h"

namespace {

// Boots the game against a local server, fills in the entry panel by taps and typed text, and
// checks the scene or panel that follows together with the requests sent. A test first sets the
// answers or the kit's addresses, then calls Start, which boots from that kit, and RunUntil, which
// steps the engine until a condition holds. Serve builds its answers from birthday and
// durationToday under the mutex, so a test that changes them while the game is running takes the
// same lock.
constexpr const char* kAppCode = "fedcba9876543210fedcba9876543210";
constexpr const char* kNumber = testidentity::kNumber;

class realname : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        ASSERT_TRUE(server.running());
        kit.compliance = true;
        // Start runs 90 frames, 1.5 seconds at 60 a second, so a one-second splash is over when it
        // returns.
        kit.splashSeconds = 1;
        kit.identityServiceUrl = server.baseUrl() + "/lundroid/idcard";
        kit.identityAppCode = kAppCode;
        kit.complianceServiceUrl = server.baseUrl();
        kit.caFile = server.caFile();
    }
    void TearDown() override {
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }

    testsupport::ServerAnswer Serve(const testsupport::SeenRequest& r) {
        // Requests are answered while the test thread steps the engine, and a test may change the
        // duration between two of them.
        std::lock_guard lock(mutex);
        if (r.path == "/lundroid/idcard") {
            // The app code has to arrive in this exact form; otherwise the verification gets a 403
            // with an empty object.
            if (r.header("Authorization") != std::string("APPCODE ") + kAppCode) return {403, "{}"};
            return {200, R"({"resp":{"code":0,"desc":"匹配"},"data":{"sex":"男","birthday":")" + birthday + "\"}}"};
        }
        if (r.path == "/polymerization-tools/antiindulge/set-auth-status") return {200, R"({"result":"ok"})"};
        // can_play stays 1 whatever the duration, so a test moves the minor from tips to curfew
        // through duration_today alone.
        if (r.path == "/polymerization-tools/antiindulge/game-duration-today")
            return {200, R"({"result":"ok","can_play":1,"is_holiday":0,"content":{"duration_today":)" +
                             std::to_string(durationToday) + "}}"};
        return {404, ""};
    }

    // The program's start, with the real HTTP client.
    void Start() {
        GameStart::Boot(kit, std::make_unique<eng::CurlHttpClient>(eng::CurlHttpSettings{kit.caFile}));
        engine.RunFrames(90);
    }
    // Frames until the predicate holds; the answers come from another thread in real time.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is real time on a steady clock, not game time, because the answers travel
        // through real sockets.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met by the very last step before the limit still counts
        // as success.
        return done();
    }
    void TypeInto(const char* field, const std::string& text) {
        // AddText names no field, so the tap has to choose it first.
        ASSERT_TRUE(Taps::TapWidget(engine, field)) << field;
        eng::Keyboard::current()->AddText(text);
        engine.Step();
    }
    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }

    std::mutex mutex;
    std::string birthday = "1990-05-01";
    int durationToday = 0;
    // Declared after the mutex and the answers that Serve reads, so they exist before the server
    // starts and outlive it when the fixture is destroyed.
    testsupport::TestHttpsServer server{[this](const testsupport::SeenRequest& r) { return Serve(r); }};
    KitSettings kit;
};

TEST_F(realname, ANewAdultTypesTheEntriesIsVerifiedAndNextTimeGoesStraightToTheHub) {
    Start();
    ASSERT_TRUE(Taps::WidgetCentre(VerifiedContent::kConfirmButton)) << "the entry panel shows";
    TypeInto(VerifiedContent::kUserNameField, "张三");
    // The first 17 characters go in together and the final X as separate input; the query checked
    // below must still carry the whole number.
    TypeInto(VerifiedContent::kIdentityField, std::string(kNumber, 17));
    eng::Keyboard::current()->AddText("X");
    engine.Step();
    ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kConfirmButton));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == Scenes::kHub; })) << "the verified adult reaches the hub";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);

    const auto seen = server.seen();
    // The two requests are indexed below, so fewer must stop the test, while later ones are
    // allowed.
    ASSERT_GE(seen.size(), 2u);
    // The query carries the name as percent-encoded UTF-8, three bytes a character, while the JSON
    // body below holds it unescaped.
    EXPECT_EQ(seen[0].query, std::string("cardno=") + kNumber + "&name=%E5%BC%A0%E4%B8%89");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].header("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(seen[1].body, std::string(R"({"gameid":"5","cardid":")") + kNumber + R"(","realname":"张三"})");

    // The next start: straight to the hub, nothing asked.
    eng::SceneManager::LoadScene(0);
    engine.Step();
    // Counted before the restart, so an equal count at the end shows that the second start sent no
    // request.
    const size_t asked = server.seen().size();
    GameSession::Reset();
    Start();
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == Scenes::kHub; }, std::chrono::seconds(5)));
    EXPECT_EQ(server.seen().size(), asked);
}

TEST_F(realname, AMinorSeesTheTipsAndIsClosedFiveSecondsAfterTheAllowance) {
    Quillmere::CalendarDate today = Quillmere::RealNameRules::Today();
    // January 1st has come on whatever day the test runs, so the player is exactly ten: in 2030
    // the birthday is 2020-01-01.
    birthday = std::to_string(today.year - 10) + "-01-01";
    // In seconds: 89 minutes played out of 90 leaves the one minute the tips must show.
    durationToday = 89 * 60;
    Start();
    TypeInto(VerifiedContent::kUserNameField, "李四");
    TypeInto(VerifiedContent::kIdentityField, kNumber);
    ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kConfirmButton));
    Quillmere::VerifiedPanel* panel = eng::FindObjectOfType<Quillmere::VerifiedPanel>(true);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([panel] { return panel->Panel_Tips && panel->Panel_Tips->activeInHierarchy(); }));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 1);
    EXPECT_FALSE(panel->Panel_Verified->activeInHierarchy()) << "the entry panel goes with the verification";
    EXPECT_NE(panel->TextTipsContent->text().find("90分钟"), std::string::npos);
    EXPECT_EQ(panel->TextTipsLeftTime->text(), "剩余时间：1分钟");

    {
        std::lock_guard lock(mutex);
        durationToday = 90 * 60;
    }
    ASSERT_TRUE(RunUntil([panel] { return panel->Panel_Curfew && panel->Panel_Curfew->activeInHierarchy(); },
                         std::chrono::seconds(60)));
    // 290 frames are about 4.83 seconds at 60 a second, just short of five; the next 20 make 310,
    // about 5.17, so the quit must fall between the two checks.
    engine.RunFrames(4 * 60 + 50);
    EXPECT_FALSE(engine.quitRequested());
    engine.RunFrames(20);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(realname, TheIdentityNeverTravelsThroughTheEnvironmentsProxy) {
    // Plain http services on this machine, and every proxy variable pointing elsewhere.
    const std::string answer = R"({"resp":{"code":0,"desc":"匹配"},"data":{"birthday":"1990-05-01"}})";
    // Both services share this one canned reply; its length is counted in bytes, which the Chinese
    // text makes larger than its character count.
    testsupport::RecordingListener services("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                            std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
    testsupport::RecordingListener proxy("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    ASSERT_GT(services.port(), 0);
    ASSERT_GT(proxy.port(), 0);
    // Set before Start, because the HTTP client is created there.
    testsupport::ProxyEnvironment environment(proxy.url());
    kit.identityServiceUrl = services.url() + "/lundroid/idcard";
    kit.complianceServiceUrl = services.url();
    Start();
    TypeInto(VerifiedContent::kUserNameField, testidentity::kName);
    TypeInto(VerifiedContent::kIdentityField, kNumber);
    ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kConfirmButton));
    // Kept rather than asserted at once, so that a request caught by the proxy is reported before
    // the missing hub.
    const bool reachedHub = RunUntil([] { return ActiveScene() == Scenes::kHub; });
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(proxy.received().empty()) << proxy.received().front();
    ASSERT_TRUE(reachedHub);
    const auto received = services.received();
    ASSERT_EQ(received.size(), 2u) << "the verification and the record request";
    EXPECT_NE(received[0].find(std::string("APPCODE ") + kAppCode), std::string::npos);
    EXPECT_NE(received[1].find("POST /polymerization-tools/antiindulge/set-auth-status"), std::string::npos);
}

}  // namespace
