// The advertising facade and its return path: rewards paid when the host reports success,
// once; the receiver's table; the bridges' app type, language and error log; the colour and
// size markup; the service buttons' masks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/ads/ADManager.h"
#include "game/platform/ads/AdTotalManager.h"
#include "game/platform/ads/APKButton.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/ads/AdEventManager.h"
#include "game/platform/ads/AdUtils.h"
#include "game/platform/ads/AppPlatformBase.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/ads/PlatformAndroid.h"
#include "game/platform/ads/PlatformHarmony.h"
#include "game/platform/GameEntry.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/localization/LocalizationManager.h"
#include "support/KitRoot.h"

namespace {

using Quillmere::GamePlatform;
using Quillmere::Language;

// A host that answers what the test says, and counts.
class ScriptedHost : public eng::HostBridge {
public:
    // The call is recorded before the answer is chosen, so a failing call still raises calls and
    // appears in methods. A successful one hands back the same text and integer whatever the
    // method, and the return kind is ignored, so a test sets both members before the call that
    // reads them.
    eng::HostResult Call(const std::string& method, const std::vector<std::string>& args, eng::HostReturn) override {
        ++calls;
        last = method;
        lastArgs = args;
        methods.push_back(method);
        if (fail) return eng::HostResult::Fail("no activity");
        eng::HostResult r;
        r.ok = true;
        r.text = text;
        r.integer = integer;
        return r;
    }
    // A static call is noted in statics and then passes through Call, so it also counts in calls
    // and methods and obeys fail. Only statics tells the two kinds apart.
    eng::HostResult CallStatic(const std::string& method, const std::vector<std::string>& args,
                               eng::HostReturn kind) override {
        statics.push_back(method);
        return Call(method, args, kind);
    }
    int calls = 0;
    std::string last;
    std::vector<std::string> lastArgs;
    std::vector<std::string> methods;  // every instance and static call, in order
    std::vector<std::string> statics;
    // While set, every call fails with "no activity", the reason the tests look for at the end of
    // the bridges' error lines.
    bool fail = false;
    std::string text;
    int integer = 0;
};

// The tests swap the host behind eng::Host and watch two things: which methods the host is asked
// for, and how often a reward callback runs. The engine and log they use come from StateTest.
class AdvertisingTest : public StateTest {
protected:
    // The scripted host in place of the one there is.
    ScriptedHost* Script() {
        // The raw pointer is taken before ownership moves into eng::Host. It may be used only
        // while this bridge stays installed.
        auto owned = std::make_unique<ScriptedHost>();
        ScriptedHost* host = owned.get();
        eng::Host::SetBridge(std::move(owned));
        return host;
    }
    // Raised by the reward callbacks that capture this. It is a count and not a flag, so a reward
    // paid twice shows as well as one never paid.
    int paid = 0;
};

TEST_F(AdvertisingTest, EachSuccessMethodOfTheHostPaysTheReward) {
    // In Decline mode the desktop host reports no success of its own, so the messages sent below
    // are the only ones that can pay.
    BuildKitRoot(false, Quillmere::DesktopHost::Mode::Decline);
    for (const char* method : {"OnRewardedVideoAdSuccess", "OnBannerAdSuccess", "OnFullScreeAdSuccess", "OnPaySuccess"}) {
        paid = 0;
        // Each method gets a request of its own, because a success uses up the waiting reward and
        // the next method would find nothing to pay.
        ADManager::Instance::ShowRewardAD([this] { ++paid; });
        // SendNow delivers within the call, so the count can be checked without stepping the
        // engine.
        eng::HostMessages::SendNow("Game Framework", method, "2468483755358");
        EXPECT_EQ(paid, 1) << method;
    }
    paid = 0;
    for (const char* spelled : {"OnFullScreenAdSuccess", "OnPaymentSuccess"})
        eng::HostMessages::SendNow("Game Framework", spelled, "2468483755358");
    EXPECT_EQ(paid, 0) << "only the names the host uses";
}

TEST_F(AdvertisingTest, FacadeOperationsReachTheirHostMethods) {
    BuildKitRoot(false);
    // The scripted host goes in after the kit is built, so whatever the building asks of a host
    // stays out of its record.
    ScriptedHost* host = Script();
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* method;
    } cases[] = {
        {"ShowBlackAd", [] { ADManager::Instance::ShowBlackAd(); }, "ShowInterstitialAd2"},
        {"ShowWhiteAd", [] { ADManager::Instance::ShowWhiteAd(); }, "ShowInterstitialAd"},
        {"ShowBox", [] { ADManager::Instance::ShowBox(); }, "BaoXiang"},
        {"Show(0)", [] { ADManager::Instance::Show(0); }, "BaoXiang"},
        {"Show(-7)", [] { ADManager::Instance::Show(-7); }, "BaoXiang"},
        {"Show(1000)", [] { ADManager::Instance::Show(1000); }, "BaoXiang"},
        {"total Show(3)", [] { AdTotalManager::Instance::Show(3); }, "BaoXiang"},
        {"total ShowBox", [] { AdTotalManager::Instance::ShowBox(); }, "BaoXiang"},
        {"total ShowBlackAd", [] { AdTotalManager::Instance::ShowBlackAd(); }, "ShowInterstitialAd2"},
        {"total ShowWhiteAd", [] { AdTotalManager::Instance::ShowWhiteAd(); }, "ShowInterstitialAd"},
    };
    // The whole list is compared, not just the last entry, so an operation that makes a second
    // host call fails its case. The number given to Show makes no difference to the method: 0, -7
    // and 1000 all end in one BaoXiang.
    for (const Case& c : cases) {
        host->methods.clear();
        c.call();
        EXPECT_EQ(host->methods, std::vector<std::string>{c.method}) << c.what;
    }
}

TEST_F(AdvertisingTest, HarmonyOsLeavesOutTheAdvertisementsAndPagesItDoesNotCall) {
    // A member pointer of the common interface lets one table drive both bridges, each answering
    // with its own override.
    ScriptedHost* host = Script();
    using Op = bool (Quillmere::IPlatform::*)(const Quillmere::ArgList&);
    struct Case {
        Op op;
        const char* android;  // the host method on Android
        bool onHarmony;       // called on HarmonyOS too
    } cases[] = {
        {&Quillmere::IPlatform::ShowInterstitialAd, "ShowInterstitialAd", false},
        {&Quillmere::IPlatform::ShowInterstitialAd2, "ShowInterstitialAd2", false},
        {&Quillmere::IPlatform::ShowRewardedVideoAd, "ShowRewardedVideoAd", false},
        {&Quillmere::IPlatform::ShowOpenReward, "ShowOpenReward", false},
        {&Quillmere::IPlatform::CleanPackageData, "CleanPackageData", false},
        {&Quillmere::IPlatform::PrivacyPolicy, "PrivacyPolicy", false},
        {&Quillmere::IPlatform::BaoXiang, "BaoXiang", true},
        {&Quillmere::IPlatform::MoreWonderful, "MoreWonderful", true},
        {&Quillmere::IPlatform::ContactCustomerService, "ShowContact", true},
        {&Quillmere::IPlatform::ShowFullScreenAd, "ShowFullScreenAd", true},
    };
    for (const Case& c : cases) {
        // Both bridges are made anew for each case, so nothing that one operation leaves in a
        // bridge can reach the next.
        Quillmere::PlatformAndroid android;
        Quillmere::PlatformHarmony harmony;
        host->methods.clear();
        EXPECT_TRUE((android.*c.op)({"1"})) << c.android;
        EXPECT_EQ(host->methods, std::vector<std::string>{c.android});
        host->methods.clear();
        host->fail = true;  // what HarmonyOS leaves out cannot fail
        // With the host failing, the result shows whether it was asked. BaoXiang is passed on and
        // returns false, while ShowInterstitialAd makes no call and returns true. An operation
        // left out therefore counts as a success for its caller.
        EXPECT_EQ((harmony.*c.op)({"1"}), !c.onHarmony) << c.android;
        EXPECT_EQ(host->methods, c.onHarmony ? std::vector<std::string>{c.android} : std::vector<std::string>{})
            << c.android;
        // The next case begins with the Android bridge, which must succeed, so the failure is
        // lifted again here.
        host->fail = false;
    }
}

TEST_F(AdvertisingTest, InitLogsTheSwitchesAndOnHwAsksForReplenishment) {
    BuildKitRoot(false);
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    ScriptedHost* host = Script();
    // The list in asked is the complete set of host calls Init makes, in order. GetAppType is
    // asked on all three platforms, Replenishment on Hw alone; HwOverseas does not count as Hw.
    struct Case {
        GamePlatform platform;
        std::vector<std::string> asked;
    } cases[] = {{GamePlatform::Hw, {"GetAppType", "Replenishment"}},
                 {GamePlatform::Oppo, {"GetAppType"}},
                 {GamePlatform::HwOverseas, {"GetAppType"}}};
    for (const Case& c : cases) {
        // The platform is set on the component before Init, which reads it both for the host calls
        // and for the last of the four log lines.
        ad->m_CurrentGamePlatformType = c.platform;
        host->methods.clear();
        log.Clear();
        ad->Init();
        EXPECT_EQ(host->methods, c.asked) << Quillmere::ToString(c.platform);
        // Only the first four info lines are kept and compared in order, so Init may log more
        // after them without failing the test.
        std::vector<std::string> infos;
        for (const eng::LogLine& l : log.lines())
            if (l.level == eng::LogLevel::Info && infos.size() < 4) infos.push_back(l.text);
        EXPECT_EQ(infos, (std::vector<std::string>{"白包：True", "模拟发送奖励：False", "当前游戏发布平台：Android",
                                                   "当前游戏运营平台：" + Quillmere::ToString(c.platform)}));
    }
}

TEST_F(AdvertisingTest, EachServiceButtonIsLabelledAndOpensItsHostPage) {
    BuildKitRoot(false);
    // Waking is held back until the platform, the button type and the child label are all in
    // place, because APKButton sets up its text and click handler from them when it wakes.
    engine.SuspendWakes();
    eng::GameObject::Create("AutoAdSettings")->AddComponent<AutoAdSettings>()->platform = GamePlatform::Oppo;
    eng::GameObject* go = eng::GameObject::Create("APKButton");
    auto* button = go->AddComponent<eng::ui::Button>();
    // This listener is attached before APKButton wakes. It has to stay at 0 after the click, which
    // proves that the old listeners were removed and not merely joined by a new one.
    int stale = 0;
    button->onClick.AddListener([&] { ++stale; });
    // The label sits on a child object, and the button component has to find it there to write its
    // caption.
    auto* label = eng::GameObject::Create("Text", go->transform())->AddComponent<eng::ui::Text>();
    go->AddComponent<APK::APKButton>()->type = APK::BtnType::联系客服;
    engine.ResumeWakes();
    EXPECT_EQ(label->text(), "联系客服");
    // Installed after the button has woken, so the record holds only what the click asks for.
    ScriptedHost* host = Script();
    button->onClick.Invoke();
    EXPECT_EQ(host->methods, std::vector<std::string>{"ShowContact"});
    EXPECT_EQ(stale, 0) << "the button's own handler replaces the listeners it had";

    // Each type is tied to one caption and one host method. The caption equals the enumerator's
    // name, but the host method does not follow from it: 注销账号 opens CleanPackageData.
    const struct {
        APK::BtnType type;
        const char* label;
        const char* method;
    } buttons[] = {{APK::BtnType::注销账号, "注销账号", "CleanPackageData"},
                   {APK::BtnType::更多精彩, "更多精彩", "MoreWonderful"},
                   {APK::BtnType::联系客服, "联系客服", "ShowContact"},
                   {APK::BtnType::隐私政策, "隐私政策", "PrivacyPolicy"}};
    // Every type is built while the settings still say Oppo, and each must be labelled and wired.
    // Clicks are invoked on the component directly, so the test does not depend on a button being
    // visible.
    for (const auto& b : buttons) {
        engine.SuspendWakes();
        eng::GameObject* other = eng::GameObject::Create("APKButton");
        auto* click = other->AddComponent<eng::ui::Button>();
        auto* text = eng::GameObject::Create("Text", other->transform())->AddComponent<eng::ui::Text>();
        other->AddComponent<APK::APKButton>()->type = b.type;
        engine.ResumeWakes();
        EXPECT_EQ(text->text(), b.label);
        click->onClick.Invoke();
        // The host's record is not cleared between these buttons, so the latest call is checked
        // instead of the list.
        EXPECT_EQ(host->last, b.method) << b.label;
    }
}

TEST_F(AdvertisingTest, ARewardIsPaidOnceWhenTheHostReportsIt) {
    BuildKitRoot(false);
    // The desktop host logs the request at once but reports success only during the next step.
    // That gap is why paid is still 0 after this line and 1 after the step.
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    EXPECT_TRUE(log.Contains("Desktop host: ShowRewardedVideoAd(\"2468483755358\")"));
    EXPECT_EQ(paid, 0) << "nothing before the host answers";
    engine.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains("event:2468483755358 register <color=#00FF00FF>success</color>"));
    // Paying also takes the entry out of the table, which is what makes a repeated success message
    // pay nothing.
    EXPECT_TRUE(log.Contains("unregister"));
    const eng::GameObject* manager = AdEvent::AdEventManager::Instance()->gameObject();
    EXPECT_EQ(manager->name(), "AdEventManager");

    // The same success message again pays nothing: one advertisement, one reward.
    log.Clear();
    // The id is no longer registered by now, so the message ends in an error line and paid stays
    // at 1.
    eng::HostMessages::Send("Game Framework", "OnRewardedVideoAdSuccess", "2468483755358");
    engine.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "发放奖励2468483755358失败."));

    // The manager is kept across scene loads, and a request made before one pays after it.
    eng::SceneManager::AddToBuild("Other", [] {});
    // The reference is taken before the load and tested after it. Asking Instance() again would
    // not show whether this same manager survived.
    const eng::Ref<AdEvent::AdEventManager> kept(AdEvent::AdEventManager::Instance());
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    // The request is still unanswered when the load is asked for. Two steps leave room for both
    // the load and the host's answer, so the check does not rest on which of them comes first.
    eng::SceneManager::LoadScene("Other");
    engine.Step();
    engine.Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(paid, 2);
}

TEST_F(AdvertisingTest, AnObjectNameRewardSendsTheMethodAndParameterToThatObject) {
    BuildKitRoot(true);
    // An empty component is enough here: the registration needs an owner, and its object's name,
    // Shop, is the address the reward is sent to.
    struct Listener : eng::Component {};
    auto* shop = eng::GameObject::Create("Shop")->AddComponent<Listener>();
    std::vector<std::string> got;
    eng::HostMessages::Register(shop, "AddMoney", [&](const std::string& param) { got.push_back(param); });
    // Simulated rewards are on, so no host answer is needed, yet the message to Shop is only
    // checked after a step. Both facades take object, method and parameter in that order, and the
    // parameters arrive in the order of the requests: 30, then 5.
    ADManager::Instance::ShowRewardAD("Shop", "AddMoney", "30");
    AdTotalManager::Instance::ShowRewardAd("Shop", "AddMoney", "5");
    engine.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"30", "5"}));
    // The missing target shows only in the unchanged count: got still holds the two earlier
    // parameters, and the request itself causes no failure.
    AdTotalManager::Instance::ShowRewardAd("Nobody", "AddMoney", "7");
    engine.Step();
    EXPECT_EQ(got.size(), 2u) << "no object of that name, nothing sent";
}

TEST_F(AdvertisingTest, TwoRequestsBeforeTheAnswerPayOnlyTheSecondOnce) {
    BuildKitRoot(false, Quillmere::DesktopHost::Mode::Decline);
    int first = 0;
    // Both requests are registered under the same id, 2468483755358. The second callback takes the
    // place of the first, so a single success message runs the second alone.
    ADManager::Instance::ShowRewardAD([&] { ++first; });
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    eng::HostMessages::SendNow("Game Framework", "OnRewardedVideoAdSuccess", "2468483755358");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(paid, 1);
    // Both registrations log success because the manager replaces an entry under a known id. The
    // receiver's own AddEvent differs: it refuses an id it already has.
    EXPECT_EQ(log.Count("2468483755358 register <color=#00FF00FF>success"), 2) << "the second request replaces the first";
    EXPECT_FALSE(log.Contains("2468483755358 register <color=#FF0000FF>failure"));

    // Declined: nothing is paid, nothing waits to be shown.
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    // Several steps go by, since one alone could miss an answer that comes a little later.
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_EQ(paid, 1);
    ADManager::Instance::ShowRewardAD(nullptr);
    // The log has not been cleared in this test, so the three calls are the two competing requests
    // and the declined one. The null action is turned away before the host is reached.
    EXPECT_EQ(log.Count("ShowRewardedVideoAd("), 3) << "a missing action asks for nothing";
}

TEST_F(AdvertisingTest, WithoutTheKitRootARewardRequestAsksNothing) {
    auto host = std::make_unique<ScriptedHost>();
    ScriptedHost* h = host.get();
    eng::Host::SetBridge(std::move(host));
    // No kit root is built, so the facade has no advertising component to work through. It logs an
    // error and returns without running the callback.
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    ADManager::Instance::ShowWhiteAd();
    EXPECT_EQ(h->calls, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the rewarded video is not asked for"));
    // The request is dropped before anything is registered. An entry left behind here could be
    // paid by a later success message that belongs to another request.
    EXPECT_EQ(AdEvent::AdEventManager::Instance()->count(), 0u);
}

TEST_F(AdvertisingTest, SimulatedRewardsPayAtOnceAndDisablingTheManagerReleasesTheEntry) {
    Quillmere::AdComponent* ad = BuildKitRoot(true);
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    // There is no step in between: a simulated reward is paid inside the request itself, and the
    // log shows that the rewarded video is not asked for.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains("模拟发送奖励，参数:2468483755358."));
    EXPECT_FALSE(log.Contains("Desktop host: ShowRewardedVideoAd"));

    ad->SetSimulatedRewards(false);
    ADManager::Instance::ShowRewardAD([this] { ++paid; });
    // The manager goes inactive after the request and before the step that brings the host's
    // success. Its entry is released with it, so the answer finds no taker, logs an error and
    // leaves paid at 1.
    AdEvent::AdEventManager::Instance()->gameObject()->SetActive(false);
    log.Clear();
    engine.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "发放奖励2468483755358失败."));
}

TEST_F(AdvertisingTest, SimulatedRewardsAlsoPayBannersFullScreenAdsAndPaymentsAfterAskingTheHost) {
    Quillmere::AdComponent* ad = BuildKitRoot(true);
    Quillmere::NativeMsgReceiver* receiver = eng::FindObjectOfType<Quillmere::NativeMsgReceiver>();
    ASSERT_TRUE(receiver);
    // The handler goes into the receiver's own table, where entries stay after paying, so one
    // registration under "9" serves all three cases.
    ASSERT_TRUE(receiver->AddEvent("9", [this](const std::string&) { ++paid; }));
    ScriptedHost* host = Script();
    const struct {
        const char* method;
        // Unlike a simulated rewarded video, these three still ask the host first and then pay as
        // well, so both the last host method and the count are checked.
        std::function<bool()> ask;
    } cases[] = {
        {"ShowBannerAd", [ad] { return ad->ShowBannerAd({"9"}); }},
        {"ShowFullScreenAd", [ad] { return ad->ShowFullScreenAd({"9"}); }},
        {"Pay", [ad] { return ad->Pay(6, {"9"}); }},
    };
    for (const auto& c : cases) {
        // The count runs on from case to case, so each one is measured against its own start.
        const int before = paid;
        EXPECT_TRUE(c.ask()) << c.method;
        EXPECT_EQ(host->last, c.method);
        EXPECT_EQ(paid, before + 1) << c.method;
    }
    // The request still succeeds with the switch off, but the scripted host never sends a success
    // message, so paid keeps the 3 from the cases above.
    ad->SetSimulatedRewards(false);
    EXPECT_TRUE(ad->ShowBannerAd({"9"}));
    EXPECT_EQ(paid, 3) << "without simulated rewards only the host's answer pays";
}

TEST_F(AdvertisingTest, MsgProcessTable) {
    BuildKitRoot(false);
    Quillmere::NativeMsgReceiver* receiver = eng::FindObjectOfType<Quillmere::NativeMsgReceiver>();
    ASSERT_TRUE(receiver);
    int calls = 0;
    // Only this first handler is stored. A known id and an empty id are both refused with false,
    // and the handlers given with them never run, which the final count of 2 confirms.
    EXPECT_TRUE(receiver->AddEvent("7", [&](const std::string&) { ++calls; }));
    EXPECT_FALSE(receiver->AddEvent("7", [&](const std::string&) { ++calls; })) << "the same id twice";
    EXPECT_FALSE(receiver->AddEvent("", [&](const std::string&) { ++calls; }));
    // The rows run in order on one receiver. An empty id is a warning, an unknown id an error, and
    // a known id is paid each time it comes.
    struct Case {
        const char* id;
        bool result;
        eng::LogLevel level;
        const char* says;
    } cases[] = {
        {"", false, eng::LogLevel::Warning, "发放奖励【null or empty】失败."},
        {"8", false, eng::LogLevel::Error, "发放奖励8失败."},
        {"7", true, eng::LogLevel::Info, "发送奖励，参数:7."},
        {"7", true, eng::LogLevel::Info, "发送奖励，参数:7."},
    };
    for (const Case& c : cases) {
        // Rows three and four log the same text, so without clearing, the fourth could pass on the
        // line left by the third.
        log.Clear();
        EXPECT_EQ(receiver->MsgProcess(c.id), c.result) << c.id;
        EXPECT_TRUE(log.Contains(c.level, c.says)) << c.id;
    }
    // Two rows with "7" give two calls. An entry here goes only through RemoveEvent, whereas the
    // manager's reward entries are used up by the first payment.
    EXPECT_EQ(calls, 2) << "the receiver's own table keeps its entries";
    EXPECT_TRUE(receiver->RemoveEvent("7"));
    EXPECT_FALSE(receiver->RemoveEvent("7"));
    // An empty text passes as a number, so a caller that needs digits has to test for emptiness
    // separately.
    EXPECT_TRUE(Quillmere::NativeMsgReceiver::IsNumber(""));
    EXPECT_FALSE(Quillmere::NativeMsgReceiver::IsNumber("1a"));
}

TEST_F(AdvertisingTest, AppTypeLanguageAndFailures) {
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost* host = owned.get();
    eng::Host::SetBridge(std::move(owned));
    // The host's text has to be a number from its first character. "abc", "" and " 3" all give 0,
    // and so does a failed call even though its text is "5". As 0 means a free app, an unreadable
    // answer is treated as a free app too.
    struct Case {
        const char* text;
        bool fail;
        int type;
        bool free;  // only an app type of 0 is a free app
    } cases[] = {{"abc", false, 0, true}, {"-1", false, -1, false}, {"3", false, 3, false},
                 {" 3", false, 0, true},  {"", false, 0, true},     {"5", true, 0, true}};
    for (const Case& c : cases) {
        Quillmere::PlatformAndroid bridge;
        host->text = c.text;
        host->fail = c.fail;
        EXPECT_EQ(bridge.GetAppType({}), c.type) << c.text;
        // The query also stores its result in the bridge, and appType() reads that stored value.
        EXPECT_EQ(bridge.appType(), c.type) << c.text;
        // This bridge is new and has had no GetAppType call, yet it answers false for "3", so
        // IsFreeApp fetches the type from the host itself.
        EXPECT_EQ(Quillmere::PlatformAndroid().IsFreeApp(), c.free) << c.text;
    }
    host->fail = false;
    // The language comes from the integer answer, not the text. The host's 7 gives Unspecified and
    // its 1 gives ChineseSimplified.
    host->integer = 7;
    EXPECT_EQ(Quillmere::PlatformAndroid().GetAppLanguage({}), Language::Unspecified);
    host->integer = 1;
    EXPECT_EQ(Quillmere::PlatformHarmony().GetAppLanguage({}), Language::ChineseSimplified);

    // After 30 s the host is not asked any more.
    engine.Step(31.0f);
    // Were the host still asked, the type would be 5, so the 0 below together with the unchanged
    // call count shows the query was skipped.
    host->text = "5";
    const int before = host->calls;
    // This bridge is created after the long step and is refused all the same, so the limit runs on
    // the engine's time and not on the age of the bridge.
    Quillmere::PlatformAndroid late;
    EXPECT_EQ(late.GetAppType({}), 0);
    EXPECT_EQ(host->calls, before);

    // A failed call: a warning on Android, an info line on HarmonyOS, with the arguments.
    host->fail = true;
    log.Clear();
    // The time limit on the app type does not hold for this operation, which is still passed to
    // the host. In the log each argument is followed by a semicolon, and an empty list is written
    // as 空.
    EXPECT_FALSE(Quillmere::PlatformAndroid().BaoXiang({"2468483755358"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "调用Android层参数为【2468483755358;】的方法【BaoXiang】时发生错误：no activity"));
    EXPECT_FALSE(Quillmere::PlatformHarmony().BaoXiang({}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "调用Android层参数为【空】的方法【BaoXiang】时发生错误：no activity"));
    EXPECT_TRUE(Quillmere::PlatformHarmony().ShowRewardedVideoAd({"1"})) << "HarmonyOS asks nothing";
    // The last method is still the earlier BaoXiang, which confirms that the rewarded video never
    // reached the host.
    EXPECT_EQ(host->last, "BaoXiang");
}

TEST_F(AdvertisingTest, AnAppTypeOfMinusOneIsAnOverseasBuild) {
    Quillmere::AdComponent* ad = BuildKitRoot(false);
    ScriptedHost* host = Script();
    // Only "-1" counts as overseas, and both queries must agree. The answer changes with the
    // host's text on the same component, so it is not fixed by the first query.
    for (const auto& [text, overseas] : {std::pair{"-1", true}, std::pair{"0", false}, std::pair{"1", false}}) {
        host->text = text;
        EXPECT_EQ(ad->IsSea(), overseas) << text;
        EXPECT_EQ(ad->IsOverseas(), overseas) << text;
    }
}

TEST_F(AdvertisingTest, QuitAsksPermissionAndPassesOnlyANumber) {
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost* host = owned.get();
    eng::Host::SetBridge(std::move(owned));
    host->integer = 1;  // not permitted
    // A first argument that is not a number is dropped with a warning, but quitting goes on: the
    // host's Quit is called with no arguments, and the engine is not asked to quit.
    EXPECT_TRUE(Quillmere::PlatformAndroid().Quit({"abc"}));
    EXPECT_EQ(host->last, "Quit");
    EXPECT_TRUE(host->lastArgs.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is not a number"));
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(Quillmere::PlatformAndroid().Quit({"2", "x"}));
    EXPECT_EQ(host->lastArgs, std::vector<std::string>{"2"}) << "the first argument only";
    // A leftover value is planted so that the empty list below can only come from the call being
    // tested.
    host->lastArgs = {"stale"};
    EXPECT_TRUE(Quillmere::PlatformAndroid().Quit({}));
    EXPECT_EQ(host->last, "Quit");
    EXPECT_TRUE(host->lastArgs.empty());
    // An answer of 0 permits quitting, and then the engine itself is asked to quit. With 1, as
    // above, the task is handed to the host's Quit method.
    host->integer = 0;
    EXPECT_TRUE(Quillmere::PlatformAndroid().Quit({"1"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AdvertisingTest, TheComponentsQuitHandsTheHostTheKitsLanguage) {
    // The root is put together by hand so the test can reach the localization component. Waking
    // waits until all three components are on it, because they look to one another as parts of one
    // kit.
    engine.SuspendWakes();
    eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
    auto* ad = root->AddComponent<Quillmere::AdComponent>();
    auto* localization = root->AddComponent<Quillmere::LocalizationComponent>();
    root->AddComponent<Quillmere::GameEntry>();
    engine.ResumeWakes();
    ASSERT_TRUE(localization->manager());
    // The language travels to the host as a number in text form: English arrives as the argument
    // "2".
    localization->manager()->language = Language::English;
    ScriptedHost* host = Script();
    ad->Init();
    host->integer = 1;  // not permitted: the host quits
    EXPECT_TRUE(ad->Quit());
    EXPECT_EQ(host->last, "Quit");
    EXPECT_EQ(host->lastArgs, std::vector<std::string>{"2"});
}

TEST_F(AdvertisingTest, AFailedPermissionQueryPermitsAndTheEngineQuits) {
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost* host = owned.get();
    eng::Host::SetBridge(std::move(owned));
    host->fail = true;
    // A failed query reads as the integer 0, the same as a granted permission, so a broken host
    // cannot keep the application from quitting.
    EXPECT_TRUE(Quillmere::PlatformHarmony().Quit({"1"}));
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(host->methods, std::vector<std::string>{"IsQuitPermitted"}) << "the failing host is not asked to quit";
    EXPECT_TRUE(log.Contains("Quit permitted: true (host answered 0)"));
}

TEST_F(AdvertisingTest, TheStaticVariantReachesTheHostsStaticMethods) {
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost* host = owned.get();
    eng::Host::SetBridge(std::move(owned));
    EXPECT_TRUE(Quillmere::PlatformAndroid().CallStatic("Vibrate", {"30"}));
    // Going through CallStatic on the bridge must end in the host's CallStatic. The statics list
    // proves it, because methods would look the same for an instance call.
    EXPECT_EQ(host->statics, std::vector<std::string>{"Vibrate"});
    host->fail = true;
    EXPECT_FALSE(Quillmere::PlatformAndroid().CallStatic("Vibrate", {"30"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "调用Android层参数为【30;】的方法【Vibrate】时发生错误：no activity"));

    eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>());
    EXPECT_FALSE(Quillmere::PlatformAndroid().CallStatic("Vibrate", {}))
        << "a host without static methods fails the call";
}

TEST_F(AdvertisingTest, NoBridgeYetLogsOnceAndAnswersNothing) {
    // The component is alone on the object, without the rest of the kit, so no bridge has been
    // chosen when the calls below arrive.
    engine.SuspendWakes();
    auto* ad = eng::GameObject::Create("Game Framework")->AddComponent<Quillmere::AdComponent>();
    engine.ResumeWakes();
    EXPECT_FALSE(ad->ShowInterstitialAd({}));
    EXPECT_EQ(ad->GetAppType(), 0);
    EXPECT_EQ(ad->GetAppLanguage(), Language::Unspecified);
    // Three operations met the missing bridge, but only the first is logged. Each still returns a
    // harmless value: false, 0 or Unspecified.
    EXPECT_EQ(log.Count("No advertising bridge yet"), 1);
    ad->m_CurrentPlatformType = Quillmere::AppPlatform::Ios;
    ad->InitCurrentPlatform();
    EXPECT_FALSE(ad->HasBridge()) << "Ios alone picks none";
}

TEST_F(AdvertisingTest, MarkupAndArgumentTexts) {
    // Channels are limited to 0..1, multiplied by 255 and cut down, not rounded: 0.5 gives 127.5
    // and so 7F, 0.25 gives 63.75 and so 3F, 0.1 gives 25.5 and so 19. Out of range, 2 becomes FF
    // and -1 becomes 00; a NaN also becomes 00.
    struct Case {
        eng::Color c;
        const char* hex;
    } cases[] = {{{0, 1, 1, 1}, "00FFFFFF"}, {{0.5f, 0.25f, 0.1f, 0}, "7F3F1900"}, {{2, -1, NAN, 1}, "FF0000FF"}};
    for (const Case& c : cases) EXPECT_EQ(AdUtils::ToHexString(c.c), c.hex);
    EXPECT_EQ(AdUtils::SetColor("a", {1, 0, 0, 1}), "<color=#FF0000FF>a</color>");
    // A format placeholder inside the text passes through untouched, so the text can be wrapped
    // first and filled in later.
    EXPECT_EQ(AdUtils::SetSize("{0}", 30), "<size=30>{0}</size>");
    EXPECT_EQ(Quillmere::AppPlatformBase::GetArgsStr({}), "空");
    EXPECT_EQ(Quillmere::AppPlatformBase::GetArgsStr({"2468483755358"}), "2468483755358;");
}

TEST_F(AdvertisingTest, ServiceButtonsFollowThePlatformMask) {
    // Each bit of the mask stands for one of the four button types. Vivo's 12 is 8 + 4 and shows
    // two buttons, while Google's 0 shows none.
    struct Case {
        GamePlatform platform;
        int mask;
    } cases[] = {{GamePlatform::Hw, 9},      {GamePlatform::Oppo, 14}, {GamePlatform::Vivo, 12},
                 {GamePlatform::Xm, 8},      {GamePlatform::Harmony, 8}, {GamePlatform::Google, 0}};
    for (const Case& c : cases) EXPECT_EQ(APK::APKButton::Mask(c.platform), c.mask);

    BuildKitRoot(false);
    // The platform is set while waking is held back, since each button shows or hides its own
    // object by that platform when it wakes.
    engine.SuspendWakes();
    auto* settings = eng::GameObject::Create("AutoAdSettings")->AddComponent<AutoAdSettings>();
    settings->platform = GamePlatform::Vivo;
    std::vector<eng::GameObject*> buttons;
    for (APK::BtnType t : {APK::BtnType::注销账号, APK::BtnType::更多精彩, APK::BtnType::联系客服, APK::BtnType::隐私政策}) {
        eng::GameObject* go = eng::GameObject::Create("APKButton");
        go->AddComponent<APK::APKButton>()->type = t;
        buttons.push_back(go);
    }
    engine.ResumeWakes();
    std::vector<bool> shown;
    for (auto* b : buttons) shown.push_back(b->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
    // Two buttons are visible before this command and must disappear, so awake buttons follow a
    // change of platform. Google also brings the log line for a platform without automatic
    // settings.
    settings->Receiver("SetPlatform Google");
    for (auto* b : buttons) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(log.Contains("不支持自动设置的平台 :Google"));
}

}  // namespace
