// The real-name check through the start scene, against a fake HTTP client: what the player
// types, what is sent, what each answer leads to, and what the log may never hold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "support/FakeHttpClient.h"
#include "engine/platform/HttpService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/Scenes.h"
#include "game/content/VerifiedContent.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/GameEntry.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/VerifiedPanel.h"
#include "support/Taps.h"
#include "support/TestIdentity.h"

namespace {

using eng::FakeHttpClient;
using eng::HttpOutcome;
using eng::HttpRequest;
using eng::HttpResponse;
using Quillmere::CalendarDate;
using Quillmere::RealNameRules;

// SetUp puts this in the settings, the adult test expects it in the Authorization header after
// "APPCODE ", and the log test searches for it in what was logged.
constexpr const char* kAppCode = "0123456789abcdef0123456789abcdef";
constexpr const char* kAdultNumber = testidentity::kNumber;
constexpr const char* kName = testidentity::kName;

// A birthday that many years before today (28 February for a 29 February today).
std::string Birthday(int yearsAgo) {
    // Counts back from the real current date, so a test that asks for 30 years stays an adult
    // whenever it runs. A leap day is moved to the 28th because the year counted back to may have
    // no 29 February: 2003-02-29, for one, is refused by ParseBirthday, and an answer meant to be
    // readable would end as a failure.
    CalendarDate d = RealNameRules::Today();
    d.year -= yearsAgo;
    if (d.month == 2 && d.day == 29) d.day = 28;
    // Three ints of at most 11 characters, two dashes and the terminator come to 36, so no value
    // of the three fields is cut off.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// An identity-card answer with this verdict and a readable birthday.
std::string Answered(const std::string& desc, const std::string& birthday) {
    // Both arguments go into the JSON as they are, without escaping, so a caller must not pass
    // quotes or backslashes.
    return R"({"resp":{"code":0,"desc":")" + desc + R"("},"data":{"sex":"男","address":"北京","birthday":")" + birthday +
           "\"}}";
}
std::string Verified(const std::string& birthday) { return Answered("匹配", birthday); }

// The duration is in seconds, while the panel shows minutes: 5399 leaves one minute of an ordinary
// day's 90. A canPlay of 0 stands for the curfew, and a holiday of 1 raises the allowance to 180
// minutes.
std::string Online(int canPlay, int holiday, int duration) {
    return "{\"result\":\"ok\",\"can_play\":" + std::to_string(canPlay) + ",\"is_holiday\":" + std::to_string(holiday) +
           ",\"content\":{\"duration_today\":" + std::to_string(duration) + "}}";
}

// Runs the start scene with compliance switched on and every request answered by the fake client.
// A test changes kit before Start, which hands it to the game, and may change verify, online or
// recordAnswer at any time, because Answer reads them anew for each request.
class RealNameFlowTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        auto client = std::make_unique<FakeHttpClient>();
        // The raw pointer has to be taken before the move. From then on the HTTP service owns the
        // client, and http only looks at it to read the requests.
        http = client.get();
        engine.Service<eng::HttpService>().SetClient(std::move(client));
        // Captures the fixture rather than a finished answer, so a field changed in the middle of
        // a test shapes the next response.
        http->SetHandler([this](const HttpRequest& r) { return Answer(r); });
        kit.compliance = true;
        // Has to stay shorter than the 90 frames that Start runs, or the tests would look for the
        // entry panel while the splash is still up.
        kit.splashSeconds = 1;
        kit.identityServiceUrl = "https://id.example.test/verify";
        kit.identityAppCode = kAppCode;
        kit.complianceServiceUrl = "https://compliance.example.test";
    }

    // Picks the answer by address. The identity service must match from the first character, as
    // rfind with position 0 looks nowhere else; the two compliance calls are known by a part of
    // their path. While verify is empty the identity check finds a matching 30-year-old. An
    // address that fits none of these gets a 404, so an unexpected request cannot pass for a
    // success.
    HttpResponse Answer(const HttpRequest& r) {
        if (r.url.rfind(kit.identityServiceUrl, 0) == 0) return verify ? verify(r) : FakeHttpClient::Answer(200, Verified(Birthday(30)));
        if (r.url.find("set-auth-status") != std::string::npos) return recordAnswer;
        if (r.url.find("game-duration-today") != std::string::npos) return FakeHttpClient::Answer(200, online);
        return FakeHttpClient::Answer(404, "");
    }

    // The settings and the scene list are in place before scene 0 loads, so its objects find them
    // from their first frame.
    void Start() {
        KitSettings::SetCurrent(kit);
        Scenes::RegisterBuildList();
        eng::SceneManager::LoadScene(0);
        engine.LoadPendingScene();
        engine.RunFrames(90);  // past the splash
    }

    // Gives null when the object or its input field is missing. The tests use the result directly,
    // so they call this only after Start.
    eng::ui::InputField* Field(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::ui::InputField>() : nullptr;
    }
    // The player taps a field and types into it.
    void Type(const char* field, const std::string& text) {
        // A failed ASSERT leaves only this helper; the calling test runs on and shows further
        // failures, of which the first names the cause.
        ASSERT_TRUE(Taps::TapWidget(engine, field)) << field;
        eng::Keyboard::current()->AddText(text);
        engine.Step();
    }
    void Confirm() {
        ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kConfirmButton));
        // The tap only starts the check. These frames let the fake answer arrive and the panel
        // react before a test looks at the result.
        engine.RunFrames(5);
    }
    void Enter(const std::string& name, const std::string& number) {
        Type(VerifiedContent::kUserNameField, name);
        Type(VerifiedContent::kIdentityField, number);
        Confirm();
    }
    Quillmere::VerifiedPanel* Panel() { return eng::FindObjectOfType<Quillmere::VerifiedPanel>(true); }
    // Reads as empty unless the error text is active in the hierarchy, so a message left on a
    // hidden object does not count as shown.
    std::string ErrorText() {
        auto* p = Panel();
        return p && p->TextError && p->TextError->gameObject()->activeInHierarchy() ? p->TextError->text() : "";
    }
    bool ConfirmUsable() {
        auto* p = Panel();
        return p && p->BtnConfirm && p->BtnConfirm->interactable;
    }
    // Each comparison adds 0 or 1, so only addresses that begin with the identity service's are
    // counted, not the record or play-time requests. The client keeps all requests of the test,
    // which is why callers compare the count before and after an entry.
    int VerifyRequests() const {
        int n = 0;
        for (const auto& r : http->requests()) n += r.url.rfind(kit.identityServiceUrl, 0) == 0;
        return n;
    }
    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    KitSettings kit;
    FakeHttpClient* http = nullptr;
    // Empty unless a test sets it; Answer then falls back to a verified adult.
    std::function<HttpResponse(const HttpRequest&)> verify;
    // The body of every play-time answer. Replacing it between two polls decides what the next
    // poll finds.
    std::string online = Online(1, 0, 0);
    HttpResponse recordAnswer = FakeHttpClient::Answer(200, "{\"result\":\"ok\"}");
};

// Six entries must be stopped by the entry check and the seventh, well formed, must reach the
// service, which finds no match. The player sees the same message both ways, so the number of
// requests is what tells the two apart.
TEST_F(RealNameFlowTest, WrongEntriesAreRefusedBeforeAnythingIsSent) {
    Start();
    ASSERT_TRUE(Panel());
    ASSERT_TRUE(Shown(Panel()->Panel_Verified));
    const eng::GameObject* canvas = eng::GameObject::Find("CanvasVerified");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->transform()->parent(), Quillmere::GameEntry::Root()->transform());
    EXPECT_EQ(canvas->transform()->GetSiblingIndex(), 0) << "the root's first child";
    ASSERT_TRUE(Panel()->Text_Verified);
    EXPECT_EQ(Panel()->Text_Verified->text(),
              "尊敬的游戏用户：\r\n      您好，根据《国家新闻出版署关于防止未成年人沉迷网络游戏的通知》要求，游戏用户需要登记如下个人信息：");
    struct Case {
        const char* name;
        const char* number;
        bool sent;
    } cases[] = {
        {kName, "00000019900307002", false},  // 17 characters
        {"", kAdultNumber, false},
        {" ", kAdultNumber, false},
        {"\u3000 \u3000", kAdultNumber, false},  // blanks only, full width too
        {kName, "00000019900307A02X", false},  // a letter inside
        {"张\x01三", kAdultNumber, false},
        {kName, "000000199003070021", true},
    };
    for (const Case& c : cases) {
        // Both fields are emptied so that each case is judged on its own text and not on what the
        // case before left behind.
        Field(VerifiedContent::kUserNameField)->SetText("");
        Field(VerifiedContent::kIdentityField)->SetText("");
        // The seventh case needs this refusal: with the default answer it would be verified as an
        // adult and the scene would change to the hub instead of showing the error.
        verify = [](const HttpRequest&) { return FakeHttpClient::Answer(200, Answered("不匹配", Birthday(30))); };
        const int before = VerifyRequests();
        Enter(c.name, c.number);
        EXPECT_EQ(VerifyRequests() - before, c.sent ? 1 : 0) << c.number;
        EXPECT_EQ(ErrorText(), Quillmere::VerifiedPanel::kWrongEntry) << c.number;
        EXPECT_TRUE(ConfirmUsable()) << c.number;
    }
}

// Follows one adult from the typed entry to the hub. The order of the requests matters: the
// identity check comes first, and only its success leads to the record request.
TEST_F(RealNameFlowTest, AnAdultIsRecordedStoredAndLetIntoTheGame) {
    Start();
    Enter("  A&B=C\u3000", kAdultNumber);  // the blanks around the name are not sent
    engine.RunFrames(5);
    ASSERT_GE(http->requests().size(), 2u);
    const HttpRequest& check = http->requests()[0];
    // The same trimmed name takes two forms. In the address "A&B=C" becomes A%26B%3DC, since a
    // bare & would start a new parameter; in the JSON body below it stays as typed.
    EXPECT_EQ(check.url, kit.identityServiceUrl + "?cardno=" + kAdultNumber + "&name=A%26B%3DC");
    ASSERT_EQ(check.headers.size(), 1u);
    EXPECT_EQ(check.headers[0], (std::pair<std::string, std::string>{"Authorization", std::string("APPCODE ") + kAppCode}));
    const HttpRequest& record = http->requests()[1];
    EXPECT_EQ(record.method, "POST");
    EXPECT_EQ(record.url, kit.complianceServiceUrl + "/polymerization-tools/antiindulge/set-auth-status");
    EXPECT_EQ(record.body, std::string(R"({"gameid":"5","cardid":")") + kAdultNumber + R"(","realname":"A&B=C"})");
    // An adult is stored as 2. The log test, with a birthday ten years back, ends with 1, the
    // value the play-time tests start from.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("IdentityNum5"), kAdultNumber);
    EXPECT_EQ(ActiveScene(), Scenes::kHub);
    EXPECT_FALSE(Shown(Panel()->Panel_Verified)) << "the entry panel goes with the verification";
}

TEST_F(RealNameFlowTest, EveryFailureLeavesTheEntryUsableAndNothingStored) {
    // Some cases rule out a lenient reading. The 500 carries a body that would verify an adult, so
    // the status alone must refuse it. "不匹配" contains the matching verdict and "匹配失败" begins with
    // it, so neither a search nor a prefix comparison will do; the verdict has to be equal.
    struct Case {
        const char* what;
        HttpResponse answer;
    } cases[] = {
        {"network error", FakeHttpClient::Failure(HttpOutcome::NetworkError)},
        {"time-out", FakeHttpClient::Failure(HttpOutcome::TimedOut)},
        {"error status", FakeHttpClient::Answer(500, Verified(Birthday(30)))},
        {"not JSON", FakeHttpClient::Answer(200, "<html>")},
        {"no resp", FakeHttpClient::Answer(200, R"({"data":{"birthday":"1990-01-01"}})")},
        {"no data", FakeHttpClient::Answer(200, R"({"resp":{"code":0,"desc":"匹配"}})")},
        {"unreadable birthday", FakeHttpClient::Answer(200, Verified("1990-02-30"))},
        {"no match", FakeHttpClient::Answer(200, Answered("不匹配", Birthday(30)))},
        {"no verdict", FakeHttpClient::Answer(200, Answered("", Birthday(30)))},
        {"a longer verdict", FakeHttpClient::Answer(200, Answered("匹配失败", Birthday(30)))},
    };
    Start();
    for (const Case& c : cases) {
        // Holds a reference to the case, which is an element of the array and outlives the loop,
        // so the lambda stays valid until the test ends.
        verify = [&c](const HttpRequest&) { return c.answer; };
        Field(VerifiedContent::kUserNameField)->SetText("");
        Field(VerifiedContent::kIdentityField)->SetText("");
        Enter(kName, kAdultNumber);
        engine.RunFrames(3);
        EXPECT_EQ(ErrorText(), Quillmere::VerifiedPanel::kWrongEntry) << c.what;
        EXPECT_TRUE(ConfirmUsable()) << c.what;
        // All cases share one start of the game, so a key stored by mistake in one case would
        // still be found by those after it; the first case reported is the one to look at.
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("IsVerified5")) << c.what;
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("IdentityNum5")) << c.what;
        EXPECT_NE(ActiveScene(), Scenes::kHub) << c.what;
    }
    // Without an app code nothing is asked at all, and it fails the same way.
    kit.identityAppCode.clear();
    KitSettings::SetCurrent(kit);
    const int before = VerifyRequests();
    Enter(kName, kAdultNumber);
    EXPECT_EQ(VerifyRequests(), before);
    EXPECT_EQ(ErrorText(), Quillmere::VerifiedPanel::kWrongEntry);
    EXPECT_TRUE(ConfirmUsable());
}

// Each failure of the record request on a fresh start: the verification goes on, and the
// failure is told (a warning, and the on-screen log of test mode), never read as stored.
class FailedRecordTest : public RealNameFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(FailedRecordTest, DoesNotStopTheVerification) {
    // Indexed by the test parameter, so the list and the values given to INSTANTIATE_TEST_SUITE_P
    // below must be changed together: an index of 3 would read past the end.
    const HttpResponse failures[] = {FakeHttpClient::Failure(HttpOutcome::NetworkError),
                                     FakeHttpClient::Failure(HttpOutcome::TimedOut), FakeHttpClient::Answer(500, "{}")};
    recordAnswer = failures[GetParam()];
    kit.testUserName = kName;  // what test mode submits: the same as typed
    kit.testIdentityNumber = kAdultNumber;
    Start();
    Quillmere::AntiaddictionComponent* compliance = Quillmere::GameEntry::Antiaddiction();
    ASSERT_TRUE(compliance && compliance->text);
    compliance->m_TestMode = true;  // from here the on-screen log is written
    Enter(kName, kAdultNumber);
    engine.RunFrames(5);
    // Exactly two: the identity check and the record. A repeated record request, or a play-time
    // query for this adult, would make it three.
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_NE(http->requests()[1].url.find("set-auth-status"), std::string::npos);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "The record request failed"));
    EXPECT_FALSE(log.Contains("Form upload complete"));
    EXPECT_NE(compliance->text->text().find("网络错误...."), std::string::npos);
    EXPECT_EQ(compliance->text->text().find("远端存储数据成功."), std::string::npos);
    // The local result does not wait for the record to succeed: the adult is stored and let into
    // the hub as if it had.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("IdentityNum5"), kAdultNumber);
    EXPECT_EQ(ActiveScene(), Scenes::kHub);
}

INSTANTIATE_TEST_SUITE_P(NetworkErrorTimeOutErrorStatus, FailedRecordTest, ::testing::Values(0, 1, 2));

// Confirms with both fields empty, which outside test mode is refused before anything is sent, so
// a request carrying the number can only come from the configured identity.
TEST_F(RealNameFlowTest, TestModeSubmitsTheConfiguredIdentity) {
    kit.testMode = true;
    kit.testUserName = "测试";
    kit.testIdentityNumber = kAdultNumber;
    Start();
    Confirm();  // the entries are empty
    ASSERT_GE(VerifyRequests(), 1);
    EXPECT_NE(http->requests()[0].url.find(std::string("cardno=") + kAdultNumber), std::string::npos);
}

TEST_F(RealNameFlowTest, AMinorIsHeldToThePlayTime) {
    // A stored result and number stand for a player verified in an earlier run: the entry panel
    // stays hidden and the play time is asked for at once, with the stored number as cardid.
    eng::PlayerPrefs::SetInt("IsVerified5", 1);
    eng::PlayerPrefs::SetString("IdentityNum5", kAdultNumber);
    online = Online(1, 0, 5399);  // 89 minutes played today
    Start();
    Quillmere::VerifiedPanel* panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown(panel->Panel_Verified));
    ASSERT_TRUE(Shown(panel->Panel_Tips));
    // 5399 seconds are 89 full minutes, and 90 - 89 leaves 1.
    EXPECT_EQ(panel->TextTipsLeftTime->text(), "剩余时间：1分钟");
    EXPECT_NE(panel->TextTipsContent->text().find("90分钟"), std::string::npos);
    EXPECT_NE(http->requests().back().url.find(std::string("gameid=5&cardid=") + kAdultNumber), std::string::npos);

    // The tips lead into the game from the start scene.
    ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kTipsCloseButton));
    engine.Step();
    EXPECT_EQ(ActiveScene(), Scenes::kHub);
    // During play they only close: the hub is not loaded again under the player.
    engine.Step();
    // An object of the running scene that a second load would destroy. The active scene's name
    // could not show this, as it would be the hub both before and after.
    const eng::Ref<eng::GameObject> sentinel(eng::GameObject::Create("Sentinel"));  // goes with a reload
    panel->Panel_Tips->SetActive(true);
    ASSERT_TRUE(Taps::TapWidget(engine, VerifiedContent::kTipsCloseButton));
    engine.RunFrames(3);
    EXPECT_FALSE(Shown(panel->Panel_Tips));
    EXPECT_TRUE(sentinel) << "the hub was not loaded again";

    // The next poll finds the allowance used up: the notice, and the game closes 5 s later.
    online = Online(1, 0, 5400);
    // Steps until the notice appears, for at most 1260 frames. The polls are about 1200 frames
    // apart, so this leaves room for one poll and ends the loop if none brings the notice.
    for (int i = 0; i < 21 * 60 && !Shown(panel->Panel_Curfew); ++i) engine.Step();
    ASSERT_TRUE(Shown(panel->Panel_Curfew));
    EXPECT_FALSE(Shown(panel->Panel_Tips)) << "the tips come with the first answer of the run only";
    EXPECT_NE(panel->TextCurfew->text().find("5秒后自动退出"), std::string::npos);
    // The two checks enclose the five seconds at 60 frames each: after 290 frames the game must
    // still run, and after 310 it must have asked to quit.
    engine.RunFrames(4 * 60 + 50);
    EXPECT_FALSE(engine.quitRequested());
    engine.RunFrames(20);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(RealNameFlowTest, PollAnswersTable) {
    eng::PlayerPrefs::SetInt("IsVerified5", 1);
    eng::PlayerPrefs::SetString("IdentityNum5", kAdultNumber);
    online = Online(0, 0, 0);  // the curfew
    Start();
    Quillmere::VerifiedPanel* panel = Panel();
    ASSERT_TRUE(panel && Shown(panel->Panel_Curfew));
    EXPECT_NE(panel->TextCurfew->text().find("22：00"), std::string::npos);
    // Hidden by hand, so that seeing it again proves that a new poll showed it.
    panel->Panel_Curfew->SetActive(false);
    // One interval of 1200 frames and five more for the answer to be handled. This test runs eight
    // such rounds, so the extra frames add up to 40, far below another interval.
    engine.RunFrames(20 * 60 + 5);
    EXPECT_TRUE(Shown(panel->Panel_Curfew)) << "shown again by the next poll";
    EXPECT_FALSE(engine.quitRequested()) << "the player leaves through the panel";

    // An unreadable answer is a failed poll: not a curfew, and not "nothing played yet" either
    // (which would show the tips with a full allowance).
    panel->Panel_Curfew->SetActive(false);
    const std::string unreadable[] = {
        "<html>busy</html>",
        R"({"can_play":1,"is_holiday":0})",
        R"({"can_play":1,"is_holiday":0,"content":{}})",
        R"({"can_play":1,"is_holiday":0,"content":{"duration_today":"lots"}})",
        R"({"can_play":1,"is_holiday":0,"content":{"duration_today":1e300}})",
        R"({"can_play":1,"is_holiday":0,"content":{"duration_today":99999999999999999999999}})",
    };
    for (const std::string& answer : unreadable) {
        online = answer;
        engine.RunFrames(20 * 60 + 5);
        EXPECT_FALSE(Shown(panel->Panel_Curfew)) << answer;
        EXPECT_FALSE(Shown(panel->Panel_Tips)) << answer;
    }

    // A holiday's allowance is 180 minutes; the tips come with the first readable answer.
    online = Online(1, 1, 0);
    // Neither the curfew nor the six unreadable answers used up the tips, which still come with
    // the first answer that allows play: 180 - 0 leaves the full 180 minutes.
    engine.RunFrames(20 * 60 + 5);
    ASSERT_TRUE(Shown(panel->Panel_Tips));
    EXPECT_NE(panel->TextTipsContent->text().find("180分钟"), std::string::npos);
    EXPECT_EQ(panel->TextTipsLeftTime->text(), "剩余时间：180分钟");
}

TEST_F(RealNameFlowTest, TheLogNeverHoldsTheIdentityTheNameOrTheAppCode) {
    kit.testMode = true;  // the on-screen log too
    kit.testUserName = kName;
    kit.testIdentityNumber = kAdultNumber;
    Start();
    // The services' answers carry the identity back; none of it may reach a log.
    verify = [](const HttpRequest&) {
        return FakeHttpClient::Answer(200, R"({"resp":{"code":0,"desc":"匹配"},"data":{"sex":")" + std::string(kName) +
                                               R"(","address":")" + kAdultNumber + R"(","birthday":")" + Birthday(10) + "\"}}");
    };
    recordAnswer = FakeHttpClient::Answer(200, std::string(R"({"result":")") + kAdultNumber + R"(","message":")" + kName + "\"}");
    online = std::string(R"({"result":"ok","message":")") + kName + R"(","can_play":1,"is_holiday":0,"content":{"card_id":")" +
             kAdultNumber + R"(","real_name":")" + kName + R"(","duration_today":60}})";
    Confirm();
    // Long enough for at least one more poll, so the play-time answer that repeats the name and
    // number has also passed through the logging code.
    engine.RunFrames(20 * 60 + 10);
    // Shows that the flow really ran to its end as a minor. Had it stopped early, the logs would
    // hold no identity simply because nothing was handled, and the searches below would prove
    // nothing.
    ASSERT_EQ(eng::PlayerPrefs::GetInt("IsVerified5"), 1);
    // The first 14 characters are searched for as well, so a number with only its end masked is
    // caught too.
    const std::string secrets[] = {kAdultNumber, kName, kAppCode, std::string(kAdultNumber).substr(0, 14)};
    for (const auto& line : log.lines()) {
        for (const auto& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    for (auto* text : eng::FindObjectsOfType<eng::ui::Text>(true)) {
        // Looks the field up before using its transform, as it may be missing from the scene. The
        // typed text below it is the player's own entry and not a log.
        if (eng::GameObject::Find(VerifiedContent::kUserNameField) &&
            text->transform()->IsChildOf(eng::GameObject::Find(VerifiedContent::kUserNameField)->transform()))
            continue;  // the entries themselves
        if (eng::GameObject::Find(VerifiedContent::kIdentityField) &&
            text->transform()->IsChildOf(eng::GameObject::Find(VerifiedContent::kIdentityField)->transform()))
            continue;
        for (const auto& secret : secrets) EXPECT_EQ(text->text().find(secret), std::string::npos) << text->text();
    }
}

TEST_F(RealNameFlowTest, TheOnScreenLogKeepsItsLastLinesAndOnlyInTestMode) {
    Start();
    Quillmere::AntiaddictionComponent* compliance = Quillmere::GameEntry::Antiaddiction();
    ASSERT_TRUE(compliance && compliance->text);
    // Clears what the start has already written, so the next comparison sees only the effect of
    // AddText.
    compliance->text->SetText("");
    compliance->AddText("hidden");
    EXPECT_EQ(compliance->text->text(), "") << "not in test mode";
    compliance->m_TestMode = true;
    compliance->text->SetText(".");
    compliance->AddText("first");
    EXPECT_EQ(compliance->text->text(), "first") << "a log of one character is replaced";
    for (int i = 0; i < 100; ++i) compliance->AddText("line " + std::to_string(i));
    const std::string shown = compliance->text->text();
    EXPECT_EQ(shown.rfind("line 70\r\n", 0), 0u) << shown.substr(0, 40);
    EXPECT_NE(shown.find("line 99"), std::string::npos);
}

}  // namespace
