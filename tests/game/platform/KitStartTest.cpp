// The kit's start-up: the stored verification state, the loading text, the dictionaries, the
// game speed, the kit settings file, and the timed advertisements with the box panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/HostBridge.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/BaseComponent.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/KitReset.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/localization/LocalizationManager.h"
#include "game/platform/settings/PlayerPrefsSettingHelper.h"
#include "game/platform/settings/SettingComponent.h"
#include "game/platform/ads/TreasureBox.h"
#include "game/platform/ads/TreasureBoxManager.h"
#include "support/KitRoot.h"

namespace {

using Quillmere::AntiaddictionComponent;
using Quillmere::Language;

class KitStartTest : public StateTest {
protected:
    int Count(const char* fragment) const { return log.Count(fragment); }
};

// The stored number decides what happens: 2 loads the hub, 1 shows the overlay and takes over the
// stored identity text, and 0 does neither. Values outside 0 to 2, here 3 and -5, are treated as
// 0.
TEST_F(KitStartTest, StoredVerificationStateTable) {
    // Both scenes are registered first so that loads by name find them. Empty builders are enough,
    // since the test reads just the name of the active scene.
    eng::SceneManager::AddToBuild("Start", [] {});
    eng::SceneManager::AddToBuild("Hub World", [] {});
    struct Case {
        int stored;
        const char* meaning;
        bool loadsHub;
        bool overlay;
    } cases[] = {{0, "未认证", false, false}, {1, "未成年", false, true}, {2, "成年", true, true},
                 {3, "未认证", false, false}, {-5, "未认证", false, false}};
    for (const Case& c : cases) {
        eng::PlayerPrefs::SetInt("IsVerified5", c.stored);
        eng::PlayerPrefs::SetString("IdentityNum5", "110101");
        // Wakes are held back so that the overlay is wired before the component wakes and can look
        // at its fields.
        engine.SuspendWakes();
        eng::GameObject* root = eng::GameObject::Create("Root");
        auto* compliance = root->AddComponent<AntiaddictionComponent>();
        eng::GameObject* overlay = eng::GameObject::Create("Panel_Loading", root->transform());
        overlay->SetActive(false);
        compliance->Panel_Loading = overlay;
        engine.ResumeWakes();
        // Emptied so that the meaning found below comes from this call and not from anything
        // logged while waking.
        log.Clear();
        compliance->CheckVerifiedState();
        EXPECT_TRUE(log.Contains(std::string("verifieded is:") + c.meaning)) << c.stored;
        EXPECT_EQ(compliance->verifiededNum, c.stored >= 0 && c.stored <= 2 ? c.stored : 0);
        EXPECT_EQ(overlay->activeSelf(), c.overlay) << c.stored;
        EXPECT_EQ(compliance->m_IdentityNum, c.stored == 1 ? "110101" : "") << c.stored;
        // The scene load is applied in this frame, so the checks on the overlay and the component
        // come before it: with state 2 both go with the old scene.
        engine.Step();
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name() == "Hub World", c.loadsHub) << c.stored;
        // Going back to the start scene clears away this case's objects and keeps a hub loaded
        // here from passing for the next case's.
        eng::SceneManager::LoadScene("Start");
        engine.Step();
    }

    // Switched off: the hub is asked for at once and the overlay stays hidden.
    engine.SuspendWakes();
    eng::GameObject* root = eng::GameObject::Create("Root");
    auto* compliance = root->AddComponent<AntiaddictionComponent>();
    // Set while wakes are held, since the switch has its effect as the component wakes.
    compliance->m_Enable = false;
    eng::GameObject* overlay = eng::GameObject::Create("Panel_Loading", root->transform());
    overlay->SetActive(false);
    compliance->Panel_Loading = overlay;
    engine.ResumeWakes();
    // The hub is asked for as the component wakes; the overlay, part of the scene, goes with the
    // load, so it is looked at before the frame that applies it.
    EXPECT_FALSE(overlay->activeSelf());
    engine.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Hub World");
}

// A small value type for the object settings. The equality checks on what is read back need its
// comparison.
struct Window {
    int width = 0;
    int height = 0;
    bool operator==(const Window&) const = default;
};
// Generates the JSON conversions, which must stand in Window's own namespace to be found. Reading
// throws when a member is absent or has the wrong type, which is what makes the first of the bad
// texts below fail.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Window, width, height)

TEST_F(KitStartTest, SettingsKeepTypedValuesInThePreferenceStore) {
    auto* settings = eng::GameObject::Create("Game Framework")->AddComponent<Quillmere::SettingComponent>();
    // The component makes its helper child as it wakes, so the child is there before a frame has
    // run.
    eng::Transform* helper = settings->transform()->Find("Setting Helper");
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(settings->manager().helper(), helper->GetComponent<Quillmere::PlayerPrefsSettingHelper>());
    engine.Step();
    EXPECT_FALSE(log.Contains("Load settings failure."));

    // Missing keys read as the defaults given.
    EXPECT_EQ(settings->GetInt("i", 7), 7);
    EXPECT_TRUE(settings->GetBool("b", true));
    EXPECT_EQ(settings->GetFloat("f", 0.5f), 0.5f);
    EXPECT_EQ(settings->GetString("s", "none"), "none");
    EXPECT_EQ(settings->GetObject("o", Window{1, 2}), (Window{1, 2}));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "Setting 'o'")) << "a missing object is no fault";

    settings->SetInt("i", -3);
    settings->SetBool("b", false);
    settings->SetFloat("f", 2.25f);
    settings->SetString("s", "文字");
    settings->SetObject("o", Window{540, 960});
    EXPECT_EQ(settings->GetInt("i", 7), -3);
    EXPECT_FALSE(settings->GetBool("b", true));
    EXPECT_EQ(settings->GetFloat("f", 0.5f), 2.25f);
    EXPECT_EQ(settings->GetString("s", "none"), "文字");
    EXPECT_EQ(settings->GetObject("o", Window{}), (Window{540, 960}));
    // The values are the preference store's own.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("i"), -3);
    // A bool is stored as an integer. The default of 5 tells a stored 0 from a key that is absent.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("b", 5), 0);
    // The JSON library sorts object keys by default, so height comes before width although the
    // type declares them the other way round.
    EXPECT_EQ(eng::PlayerPrefs::GetString("o"), R"({"height":960,"width":540})");
    // Written to the store directly and read through the component, which therefore also finds
    // keys it has not written itself.
    eng::PlayerPrefs::SetInt("App_Language5", 2);
    EXPECT_EQ(settings->GetInt("App_Language5"), 2);

    // A stored text that is not the object asked for reads as the default, with a warning.
    for (const char* stored : {"{\"width\":\"wide\"}", "not json", "[1,2]"}) {
        // One text for each kind of fault: valid JSON with a member of the wrong type, text that
        // is no JSON, and JSON that is not an object. The result has to be the default as a whole,
        // not a partly filled Window.
        settings->SetString("o", stored);
        log.Clear();
        EXPECT_EQ(settings->GetObject("o", Window{3, 4}), (Window{3, 4})) << stored;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Setting 'o'")) << stored;
    }

    EXPECT_TRUE(settings->HasSetting("s"));
    EXPECT_TRUE(settings->RemoveSetting("s"));
    EXPECT_FALSE(settings->HasSetting("s"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("s"));
    EXPECT_FALSE(settings->RemoveSetting("s"));
    EXPECT_TRUE(settings->Save());
}

TEST_F(KitStartTest, SettingsThatCannotBeLoadedAreReportedAtTheFirstFrame) {
    // The store is closed before the component exists, so the component meets the failure from its
    // start and not in the middle of a run.
    eng::PlayerPrefs::Close();  // no store: settings last only for the run
    auto* settings = eng::GameObject::Create("Game Framework")->AddComponent<Quillmere::SettingComponent>();
    EXPECT_FALSE(log.Contains("Load settings failure.")) << "not when it wakes";
    engine.Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Load settings failure."));
    EXPECT_FALSE(settings->Save());

    // Without its helper the manager answers the defaults and says why.
    Quillmere::SettingManager bare;
    EXPECT_EQ(bare.GetInt("i", 9), 9);
    EXPECT_FALSE(bare.Load());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Setting helper is invalid: Load is skipped."));
}

TEST_F(KitStartTest, LoadingTextCyclesEverySixTenthsWhileTheOverlayShows) {
    engine.SuspendWakes();
    eng::GameObject* root = eng::GameObject::Create("Root");
    auto* compliance = root->AddComponent<AntiaddictionComponent>();
    compliance->m_Enable = true;
    eng::GameObject* overlay = eng::GameObject::Create("Panel_Loading", root->transform());
    compliance->Panel_Loading = overlay;
    compliance->m_TextLoading = eng::GameObject::Create("Text", overlay->transform())->AddComponent<eng::ui::Text>();
    engine.ResumeWakes();
    eng::PlayerPrefs::SetInt("IsVerified5", 1);  // under age: the overlay stays up
    std::vector<std::string> seen;
    // The short step gets the first wait going, so that each 0.6 step after it completes one wait.
    engine.Step(0.01f);  // the first frame: the cycle starts
    for (int i = 0; i < 7; ++i) {
        engine.Step(0.6f);
        seen.push_back(compliance->m_TextLoading->text());
    }
    // A cycle has six texts, one to five dots and then none, which takes 3.6 seconds; the seventh
    // reading is therefore the same as the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"加载中.", "加载中..", "加载中...", "加载中....", "加载中.....", "加载中",
                                              "加载中."}));
    overlay->SetActive(false);
    // A cycle that kept running would show two dots after this step.
    engine.Step(0.6f);
    EXPECT_EQ(compliance->m_TextLoading->text(), "加载中.") << "still while hidden";
}

// Entries of another language and unknown elements such as Other are passed over, so the good text
// gives the 2 keys a and b. A duplicate key ends the parse but keeps what came before it: the
// first a is in, c is not reached and the count is 1. Malformed XML leaves 0 keys.
TEST_F(KitStartTest, DictionaryTable) {
    const std::string good = R"(<Dictionaries>
      <Dictionary Language="English"><String Key="a" Value="A {0}"/></Dictionary>
      <Dictionary Language="ChineseSimplified"><String Key="a" Value="甲{0}"/><Other/><String Key="b" Value="乙"/></Dictionary>
    </Dictionaries>)";
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        size_t keys;
        const char* says;
    } cases[] = {
        {"other language skipped", good, true, 2, "解析语言配置test成功."},
        {"duplicate key", R"(<Dictionaries><Dictionary Language="ChineseSimplified"><String Key="a" Value="1"/>
            <String Key="a" Value="2"/><String Key="c" Value="3"/></Dictionary></Dictionaries>)",
         false, 1, "Can not add raw string with key 'a' which may be invalid or duplicate."},
        {"malformed", "<Dictionaries><Dictionary", false, 0, "Can not parse dictionary data with exception"},
    };
    for (const Case& c : cases) {
        Quillmere::LocalizationManager m;
        // The language has to be set before the parse, because it selects the Dictionary element
        // that is read.
        m.language = Language::ChineseSimplified;
        log.Clear();
        EXPECT_EQ(m.ParseData(c.text, "test"), c.ok) << c.name;
        EXPECT_EQ(m.count(), c.keys) << c.name;
        EXPECT_TRUE(log.Contains(c.says)) << c.name;
    }

    Quillmere::LocalizationManager m;
    m.language = Language::ChineseSimplified;
    ASSERT_TRUE(m.ParseData(good, "test"));
    EXPECT_EQ(m.GetString("a", {"1"}), "甲1");
    EXPECT_EQ(m.GetString("a", {"{0}"}), "甲{0}") << "an argument is never a format";
    EXPECT_EQ(m.GetString("zz"), "<NoKey>zz");
    // Without arguments the {0} cannot be filled, and the result is a marked text with the key and
    // the raw value. Searching backwards from position 0 tests the beginning alone, so the rest of
    // the message is left open.
    EXPECT_EQ(m.GetString("a").rfind("<Error>a,甲{0},", 0), 0u);

    // The real dictionaries of both languages, and a missing one.
    for (Language l : {Language::ChineseSimplified, Language::English}) {
        Quillmere::LocalizationManager real;
        real.language = l;
        EXPECT_TRUE(real.LoadDictionary("Default")) << Quillmere::ToString(l);
        EXPECT_GT(real.count(), 0u);
    }
    log.Clear();
    // The path in the error contains the manager's language, which is why m has to keep Simplified
    // Chinese up to here. An empty name gives a warning in place of an error.
    EXPECT_FALSE(m.LoadDictionary("Missing"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "没有语言配置：Localization/ChineseSimplified/Dictionaries/Missing"));
    EXPECT_FALSE(m.LoadDictionary(""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Dictionary name is invalid."));
}

// A host that answers every integer question with one number.
class LanguageHost : public eng::HostBridge {
public:
    explicit LanguageHost(int language) : language_(language) {}
    // The method name, the arguments and the return kind are ignored. The result is marked as ok
    // so that the caller takes the number as a real answer, even when it is 0.
    eng::HostResult Call(const std::string&, const std::vector<std::string>&, eng::HostReturn) override {
        eng::HostResult r;
        r.ok = true;
        r.integer = language_;
        return r;
    }

private:
    int language_;
};

// Sets the system's locale for as long as it lives.
class SystemLocale {
public:
    // Each value is copied into a string before the variable is cleared, because the pointer from
    // getenv may not survive a change to the environment. An empty optional marks a variable that
    // was not set, which differs from one set to an empty text.
    explicit SystemLocale(const char* lang) {
        for (const char* var : kVars) {
            const char* v = std::getenv(var);
            saved_.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(var);
        }
        // LC_ALL and LC_MESSAGES take precedence over LANG, so LANG decides only when both are
        // cleared.
        setenv("LANG", lang, 1);
    }
    // Values are put back by index, so saved_ has to keep the order of kVars. A variable that was
    // not set before is removed again.
    ~SystemLocale() {
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }
    // A copy would put the old environment back a second time, perhaps while another locale is in
    // force.
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// Starts a kit root with a chosen host answer and removes it at the end. The root pointer is
// shared with the tests: one that destroys the root itself has to clear or replace the pointer, or
// TearDown would destroy the same object again.
class LanguageTest : public KitStartTest {
protected:
    // The kit root with the base, advertisement (when withAd) and language components, through
    // their first frame.
    Quillmere::LocalizationComponent* StartRoot(int hostLanguage, bool withAd = true, bool withBase = true) {
        KitReset::Reset();
        eng::Host::SetBridge(std::make_unique<LanguageHost>(hostLanguage));
        // No component wakes until they are all on the root, so none of them can miss another
        // because of the order in which they are added.
        engine.SuspendWakes();
        root = eng::GameObject::Create("Game Framework");
        if (withBase) root->AddComponent<Quillmere::BaseComponent>();
        if (withAd) root->AddComponent<Quillmere::AdComponent>();
        auto* localization = root->AddComponent<Quillmere::LocalizationComponent>();
        root->AddComponent<Quillmere::GameEntry>();
        engine.ResumeWakes();
        engine.Step();
        return localization;
    }
    void TearDown() override {
        if (root) eng::DestroyImmediate(root);
        KitStartTest::TearDown();
    }
    eng::GameObject* root = nullptr;
};

// Host 1 means Simplified Chinese and 2 means English. Such an answer wins and leaves
// m_AllowSetLanguage false: in the first row the saved 2 and the locale both say English, yet the
// result is Chinese. Host 0 or 7 is no usable language, so the saved number counts, and where that
// is 0 or 9 the locale decides. Without the advertisement component the host's 1 is not used, so
// the last row follows the saved 2.
TEST_F(LanguageTest, TheLanguageIsTheHostsOrElseTheSavedChoiceOrElseTheSystems) {
    struct Case {
        int host;
        int saved;
        const char* locale;
        bool withAd;
        Language language;
        bool mayChange;
    } cases[] = {{1, 2, "en_GB.UTF-8", true, Language::ChineseSimplified, false},
                 {2, 1, "zh_CN.UTF-8", true, Language::English, false},
                 {0, 2, "zh_CN.UTF-8", true, Language::English, true},
                 {7, 1, "en_GB.UTF-8", true, Language::ChineseSimplified, true},
                 {0, 0, "en_GB.UTF-8", true, Language::English, true},
                 {0, 9, "zh_CN.UTF-8", true, Language::ChineseSimplified, true},
                 {1, 2, "zh_CN.UTF-8", false, Language::English, true}};
    for (const Case& c : cases) {
        // Set before the root starts and undone at the end of the round, so no case runs with the
        // locale of another.
        SystemLocale locale(c.locale);
        eng::PlayerPrefs::SetInt("App_Language5", c.saved);
        log.Clear();
        Quillmere::LocalizationComponent* localization = StartRoot(c.host, c.withAd);
        EXPECT_EQ(localization->GetLanguage(), c.language) << c.host << " " << c.saved;
        EXPECT_EQ(localization->m_AllowSetLanguage, c.mayChange) << c.host << " " << c.saved;
        EXPECT_TRUE(log.Contains("解析语言配置Localization/" + Quillmere::ToString(c.language) + "/Dictionaries/Default成功."));
        // Compared in both directions: the error has to appear in the row without the component
        // and must not appear in the others.
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "Ad component is invalid."), !c.withAd) << c.host;
        eng::DestroyImmediate(root);
        root = nullptr;
    }
}

// Host answer 1 leaves m_AllowSetLanguage false, as the table above shows, and ChangeLanguage
// still goes through: it does not depend on that flag.
TEST_F(LanguageTest, ChangeLanguageSavesReloadsAndLoadsTheHub) {
    eng::SceneManager::AddToBuild("Start", [] {});
    eng::SceneManager::AddToBuild("Hub World", [] {});
    Quillmere::LocalizationComponent* localization = StartRoot(1);
    ASSERT_EQ(localization->GetLanguage(), Language::ChineseSimplified);
    log.Clear();
    localization->ChangeLanguage(Language::English);
    EXPECT_EQ(localization->GetLanguage(), Language::English);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("App_Language5"), 2);
    EXPECT_TRUE(log.Contains("当前设置的语言是：English"));
    EXPECT_TRUE(log.Contains("解析语言配置Localization/English/Dictionaries/Default成功."));
    // The scene load is applied in this frame. The root outlives it, and the same component is
    // used again below.
    engine.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Hub World");

    // Without saving, the choice is not kept.
    localization->m_SaveLanguage = false;
    localization->ChangeLanguage(Language::ChineseSimplified);
    EXPECT_EQ(localization->GetLanguage(), Language::ChineseSimplified);
    // Still the 2 of the change before, so the language in use and the saved one now differ.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("App_Language5"), 2);
    // StartRoot overwrites the root pointer, so the old root has to go first.
    eng::DestroyImmediate(root);

    // Without the base component nothing changes.
    localization = StartRoot(1, true, false);
    // Emptied after the start, so the error found next comes from ChangeLanguage and not from the
    // first frame.
    log.Clear();
    localization->ChangeLanguage(Language::English);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Base component is invalid."));
    EXPECT_EQ(localization->GetLanguage(), Language::Unspecified) << "its first frame stopped too";
    EXPECT_FALSE(log.Contains("当前设置的语言是："));
}

TEST_F(KitStartTest, GameSpeedNeverGoesBelowZero) {
    auto* base = eng::GameObject::Create("Root")->AddComponent<Quillmere::BaseComponent>();
    EXPECT_TRUE(log.Contains("公共组件中间版本：v3.5.8"));
    base->SetGameSpeed(-1);
    EXPECT_EQ(base->GameSpeed(), 0.0f);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // Speed 0 counts as paused although PauseGame was not called. Resuming returns to the
    // remembered speed, which is still the initial 1.
    base->ResumeGame();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    base->SetGameSpeed(2);
    // Pausing remembers the 2, and the next resume brings it back.
    base->PauseGame();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    base->ResumeGame();
    EXPECT_EQ(eng::Time::timeScale(), 2.0f);
    base->SetGameSpeed(3);
    // The speed remembered from the last pause is 2, so a resume that did not look for a pause
    // would fall from 3 back to 2.
    base->ResumeGame();
    EXPECT_EQ(eng::Time::timeScale(), 3.0f) << "not paused: nothing to resume";
    base->ResetNormalGameSpeed();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(KitStartTest, KitSettingsTable) {
    std::vector<std::string> problems;
    // A platform can be given by name or by number: 104 reads as Google. The launch commands are
    // joined into one text with a line end after each of them, the last included.
    KitSettings s = KitSettings::Parse(R"({"compliance": true, "splashSeconds": 2.5, "platform": "Harmony",
        "gamePlatform": 104, "appPlatform": "Pc", "hostMode": "decline", "simulatedRewards": true,
        "launchCommands": ["SetPlatform Oppo", "Reward false"]})", &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(s.compliance);
    EXPECT_EQ(s.splashSeconds, 2.5f);
    EXPECT_EQ(s.platform, Quillmere::GamePlatform::Harmony);
    EXPECT_EQ(s.gamePlatform, Quillmere::GamePlatform::Google);
    EXPECT_EQ(s.appPlatform, Quillmere::AppPlatform::Pc);
    EXPECT_EQ(s.hostMode, Quillmere::DesktopHost::Mode::Decline);
    EXPECT_EQ(s.launchCommands, "SetPlatform Oppo\nReward false\n");

    // Each text holds one fault, so one problem is expected, and the settings checked keep their
    // defaults: no compliance, 6 seconds, Hw and Grant. Names are matched by case, so "hw" is
    // refused; as the default is Hw as well, the problem list is what shows the refusal.
    struct Case {
        const char* text;
        const char* says;
    } bad[] = {
        {R"({"compliance": "yes"})", "\"compliance\" must be"},
        {R"({"splashSeconds": -1})", "\"splashSeconds\" must be"},
        {R"({"platform": "hw"})", "\"platform\" must be"},
        {R"({"platform": 99})", "\"platform\" must be"},
        {R"({"hostMode": "maybe"})", "\"hostMode\" must be"},
        {R"({"launchCommands": [1]})", "\"launchCommands\" must be"},
        {R"({"colour": 1})", "unknown key \"colour\""},
        {"[1, 2]", "one JSON object"},
        {"{not json", "not JSON"},
    };
    for (const Case& c : bad) {
        // The list is shared by the cases, so it is emptied before each parse to keep the count at
        // one.
        problems.clear();
        KitSettings d = KitSettings::Parse(c.text, &problems);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        EXPECT_FALSE(d.compliance);
        EXPECT_EQ(d.splashSeconds, 6.0f);
        EXPECT_EQ(d.platform, Quillmere::GamePlatform::Hw);
        EXPECT_EQ(d.hostMode, Quillmere::DesktopHost::Mode::Grant);
    }
    EXPECT_EQ(KitSettings::Load((TempDir() / "none.json").string(), true).platform, Quillmere::GamePlatform::Hw);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "cannot be read"));
}

// Measures the advertisement timers by letting time pass in steps of one second and watching the
// log for the host calls.
class TimedAdvertTest : public StateTest {
protected:
    // Whole seconds of game time at which the host was asked for method.
    std::vector<int> Asked(const char* method, int seconds) {
        // Seconds are counted from this call and not from the start of the game. The log count is
        // compared before and after each step, so two requests within one second make one entry,
        // and method may be any fragment of the logged line.
        std::vector<int> at;
        for (int s = 1; s <= seconds; ++s) {
            const int before = log.Count(method);
            engine.Step(1.0f);
            if (log.Count(method) > before) at.push_back(s);
        }
        return at;
    }
    // The order of the two children matters, because a layout is chosen by child index: 0 is
    // Landscape and 1 is Portrait. They and the panel are made while wakes are held, so the
    // component finds them as it wakes.
    TreasureBox* MakeBox(bool box, bool ad) {
        BuildKitRoot(false);
        engine.SuspendWakes();
        eng::GameObject* go = eng::GameObject::Create("TreasureBox");
        auto* t = go->AddComponent<TreasureBox>();
        t->boxEnabled = box;
        t->adEnabled = ad;
        eng::GameObject::Create("Landscape", go->transform());
        eng::GameObject::Create("Portrait", go->transform());
        t->boxPanel = eng::GameObject::Create("Panel");
        engine.ResumeWakes();
        engine.Step(0.0f);  // its first frame, at game time 0
        return t;
    }
};

TEST_F(TimedAdvertTest, BoxAndInterstitialTimersRunOnGameTime) {
    MakeBox(true, false);
    // The first request comes at 180 seconds and the others 120 apart; the next would be at 540,
    // after the 430 seconds watched.
    EXPECT_EQ(Asked("Desktop host: BaoXiang()", 430), (std::vector<int>{180, 300, 420}));
}

TEST_F(TimedAdvertTest, InterstitialsEveryFortyFiveSecondsAndNothingWithBothOff) {
    TreasureBox* t = MakeBox(false, true);
    EXPECT_EQ(Asked("Desktop host: ShowInterstitialAd2()", 140), (std::vector<int>{45, 90, 135}));
    // Steps still run but bring no game time, so a timer that ran on real time would show up here.
    eng::Time::SetTimeScale(0);
    EXPECT_TRUE(Asked("Desktop host: ShowInterstitialAd2()", 100).empty()) << "game time stands still";
    eng::Time::SetTimeScale(1);
    // The old box must not add its own requests to the quiet run below. It goes in the first frame
    // that MakeBox runs.
    eng::Destroy(t->gameObject());

    TreasureBox* quiet = MakeBox(false, false);
    // This fragment fits host calls of more than one kind, so neither box nor interstitial
    // requests can slip through.
    EXPECT_TRUE(Asked("Desktop host:", 500).empty());
    EXPECT_FALSE(quiet->boxPanel->activeSelf());
    EXPECT_FALSE(quiet->transform()->children()[0]->gameObject()->activeSelf()) << "the orientation is followed from waking";
    EXPECT_TRUE(quiet->transform()->children()[1]->gameObject()->activeSelf());
}

// An index with no child hides both layouts. The values 5 and -1 share one warning, so repeated
// bad values do not fill the log.
TEST_F(TimedAdvertTest, OrientationChildrenAreBoundsChecked) {
    TreasureBox* t = MakeBox(false, false);
    engine.SuspendWakes();
    auto* settings = eng::GameObject::Create("AutoAdSettings")->AddComponent<AutoAdSettings>();
    engine.ResumeWakes();
    // A setting arrives as one text, with a space between its name and its value.
    settings->Receiver("SetOrientation 0");
    EXPECT_TRUE(t->transform()->children()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(t->transform()->children()[1]->gameObject()->activeSelf());
    settings->Receiver("SetOrientation 5");
    settings->Receiver("SetOrientation -1");
    for (auto* child : t->transform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("has no layout child"), 1) << "one warning";
}

TEST_F(TimedAdvertTest, TheBoxPanelAsksOnceAtHalfBar) {
    BuildKitRoot(false);
    engine.SuspendWakes();
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* slider = eng::GameObject::Create("Bar", panel->transform())->AddComponent<eng::ui::Slider>();
    auto* box = panel->AddComponent<TreasureBoxManager>();
    box->BoxSlider = slider;
    // A maximum of 10 puts the half at 5. A tap adds 1 and the bar loses 2 a second, so one tap
    // and a quarter of a second leave 1 - 0.5 = 0.5.
    box->MaxValue = 10;
    engine.ResumeWakes();
    panel->SetActive(true);
    // A second of draining on an empty bar: the value has to stop at 0 and not go below it.
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_EQ(log.Count("ShowRewardedVideoAd"), 0) << "no taps, nothing";
    EXPECT_EQ(slider->value(), 0.0f);
    box->OnClickOpenBox();
    engine.Step(0.25f);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f) << "the bar sinks back by 2 a second";
    // At 60 frames a second a tap gains about 0.97 after the drain, so from 0.5 the fifth tap
    // passes the half. Twenty rounds are a limit for the case that the panel does not close.
    for (int i = 0; i < 20 && panel->activeSelf(); ++i) {
        box->OnClickOpenBox();
        engine.Step();
    }
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log.Count("Desktop host: ShowRewardedVideoAd(\"\")"), 1);
    // The last frame may already have drained a little, hence the slack of 0.1 below the half.
    EXPECT_GE(slider->value(), 5.0f - 0.1f);
    // More frames after the request show that it is not repeated.
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(log.Count("ShowRewardedVideoAd"), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "发放奖励【null or empty】失败.")) << "the empty id pays nothing";

    panel->SetActive(true);
    EXPECT_EQ(slider->value(), 0.0f) << "a new pass";
    EXPECT_FALSE(box->IsFinish);

    // Without draining, the fifth tap fills the bar to exactly half: that frame asks.
    box->LostSpeed = 0;
    // Four taps give 4 and leave the panel open. The fifth gives exactly 5, so reaching the half
    // is enough and it need not be passed.
    for (int i = 0; i < 4; ++i) {
        box->OnClickOpenBox();
        engine.Step();
    }
    EXPECT_TRUE(panel->activeSelf());
    box->OnClickOpenBox();
    engine.Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log.Count("Desktop host: ShowRewardedVideoAd(\"\")"), 2);
}

TEST_F(TimedAdvertTest, TheEyePanelShowsOnlyWhileSwitchedOn) {
    BuildKitRoot(false);
    engine.SuspendWakes();
    eng::GameObject* go = eng::GameObject::Create("EyeManager");
    auto* eye = go->AddComponent<APK::EyeManager>();
    eye->firstTime = 10;
    eye->repeatTime = 10;
    eye->eyePanel = eng::GameObject::Create("EyePanel");
    eye->eyePanel->SetActive(false);
    engine.ResumeWakes();
    // The check at 10 seconds takes place and is logged while the manager is off, but it asks the
    // host for nothing.
    EXPECT_TRUE(Asked("Desktop host: ShowInterstitialAd2()", 12).empty());
    EXPECT_EQ(log.Count("RepeatEye"), 1);
    eye->SetEnabled(true);
    // The timer keeps its beat while switched off: the next check is due at 20 seconds and 12 have
    // passed, so it comes 8 seconds into this call.
    EXPECT_EQ(Asked("Desktop host: ShowInterstitialAd2()", 10), (std::vector<int>{8}));
    EXPECT_TRUE(eye->eyePanel->activeSelf());
}

TEST_F(TimedAdvertTest, TheEyeChecksComeAtThreeMinutesThenEveryTwo) {
    BuildKitRoot(false);
    auto* eye = eng::GameObject::Create("EyeManager")->AddComponent<APK::EyeManager>();
    EXPECT_FALSE(eye->Enabled()) << "off at every start";
    eye->SetEnabled(true);
    // The times are left at their defaults here: the first check at 180 seconds, the others 120
    // apart, and the one at 540 is after the end of the watch.
    EXPECT_EQ(Asked("Desktop host: ShowInterstitialAd2()", 430), (std::vector<int>{180, 300, 420}));
}

}  // namespace
