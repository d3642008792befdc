// Loading by name from the assets directory: data, text, clips and templates.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Writes small asset files into a temporary tree and loads them back through Resources, checking
// values, object identity and log lines. Resources keeps its root, cache and registrations outside
// the fixture, so SetUp points it at the fresh tree and TearDown undoes that before the files go.
// Rewriting a file between two loads shows whether the second came from the cache or from disk.
// The template tests add a registered builder and counters, and need the fixture's Engine alive
// while templates are built and copied.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// WAV numbers are little-endian: 22050, or 0x5622, is written as 0x22 then 0x56.
void Put16(std::string& s, uint16_t v) { s.append({char(v & 0xFF), char(v >> 8)}); }
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

// The defaults describe half a second of sound, 11025 frames at 22050 per second. Designated
// initialisers must name the fields in this order.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t frames = 11025;
    bool extraChunk = false;  // an odd-sized chunk before "data", as some editors write
};

std::string MakeWav(const WavSpec& w) {
    // Bytes per frame over all channels: 2 for 16-bit mono, 4 for 16-bit stereo. The division
    // drops a remainder, so 12 bits count as 1 byte.
    const uint16_t block = uint16_t(w.channels * (w.bits / 8));
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, w.format);
    Put16(body, w.channels);
    Put32(body, w.rate);
    Put32(body, w.rate * block);
    Put16(body, block);
    Put16(body, w.bits);
    if (w.extraChunk) {
        body += "LIST";
        // The chunk states its real length of 3, without the pad byte. A reader has to step over 4
        // bytes to land on "data".
        Put32(body, 3);
        body += "abc";
        body.push_back('\0');  // pad byte
    }
    body += "data";
    Put32(body, w.frames * block);
    body.append(size_t(w.frames) * block, '\0');
    std::string file = "RIFF";
    // The RIFF size counts what follows it, so "WAVE" is included and the first 8 bytes of the
    // file are not.
    Put32(file, uint32_t(body.size()));
    return file + body;
}

// Assets in a fresh directory, with a file planted just outside it that a path escaping the
// root would reach.
class ResourcesTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. The root lies one level below base,
    // so a path that climbs out of it lands among the planted files.
    void SetUp() override {
        base = fs::temp_directory_path() /
               ("fb-res-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left under the same name by a run that ended before its TearDown.
        fs::remove_all(base);
        root = base / "assets";
        fs::create_directories(root);
        WriteFile(base / "secret.json", R"({"secret": true})");
        WriteFile(base / "secret.txt", "secret");
        WriteFile(base / "secret.wav", MakeWav({}));
        Resources::SetRoot(root.string());
    }
    // An empty root goes back to the default, and the cache is emptied so that no later test sees
    // this one's assets.
    void TearDown() override {
        Resources::SetRoot("");
        Resources::ClearCache();
        fs::remove_all(base);
    }
    // The name has no extension and may contain slashes; WriteFile makes the folders in between.
    void Data(const std::string& name, const std::string& text) { WriteFile(root / "data" / (name + ".json"), text); }
    void Clip(const std::string& name, const std::string& bytes) { WriteFile(root / "audio" / (name + ".wav"), bytes); }

    fs::path base, root;
    // Built together with the fixture, before SetUp runs. It is optional so that a test can
    // destroy the engine and start another in its place.
    std::optional<Engine> engine{std::in_place};
};

}  // namespace

TEST_F(ResourcesTest, JsonGoodMissingAndMalformed) {
    Data("SkinData", R"({"skins": [1, 2]})");
    Data("items/hooks/Hook1", R"({"damage": 3})");
    Data("鱼/金枪鱼", R"({"名字": "金枪鱼"})");
    Data("Broken", R"({"skins": [1, 2)");
    Data("Empty", "");
    WriteFile(root / "data" / "Folder.json" / "inner.json", "{}");  // a directory named like an asset
    // A FIFO with no writer named like an asset: refused, not waited on.
    ASSERT_EQ(::mkfifo((root / "data" / "Pipe.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((root / "Pipe.txt").c_str(), 0600), 0);
    EXPECT_FALSE(Resources::LoadText("Pipe.txt").has_value());

    struct Case {
        const char* name;
        bool loads;
        const char* check;  // a key the parsed object has
    };
    const Case cases[] = {
        {"SkinData", true, "skins"},   {"items/hooks/Hook1", true, "damage"}, {"items\\hooks\\Hook1", true, "damage"},
        {"鱼/金枪鱼", true, "名字"},   {"Nowhere", false, ""},                {"Broken", false, ""},
        {"Empty", false, ""},          {"Folder", false, ""},                 {"Pipe", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Two attempts, so that the error count below also covers a repeated request for the same
        // bad asset.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto json = Resources::LoadJson(c.name);
            // Asserted, because json is dereferenced just below when the asset loads.
            ASSERT_EQ(json.has_value(), c.loads);
            if (c.loads) {
                EXPECT_TRUE(json->contains(c.check));
            }
        }
        // A bad asset is reported once, by name, however often it is asked for.
        int errors = 0;
        // The comparison adds 1 for an error line and 0 for others.
        for (const LogLine& l : log.lines()) errors += l.level == LogLevel::Error;
        EXPECT_EQ(errors, c.loads ? 0 : 1);
        if (!c.loads) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.name));
        }
    }
}

TEST_F(ResourcesTest, JsonIsCachedUntilClearCacheOrANewRoot) {
    Data("MapSO", R"({"maps": 1})");
    EXPECT_EQ((*Resources::LoadJson("MapSO"))["maps"], 1);
    Data("MapSO", R"({"maps": 2})");
    // The file now says 2, so a 1 can only have come from the cache.
    EXPECT_EQ((*Resources::LoadJson("MapSO"))["maps"], 1);
    Resources::ClearCache();
    EXPECT_EQ((*Resources::LoadJson("MapSO"))["maps"], 2);

    fs::path other = base / "other";
    WriteFile(other / "data" / "MapSO.json", R"({"maps": 3})");
    Resources::SetRoot(other.string());
    EXPECT_EQ(Resources::root(), other.string());
    // The cache held 2 for this very name, so a 3 shows that changing the root drops what was
    // loaded from the old one.
    EXPECT_EQ((*Resources::LoadJson("MapSO"))["maps"], 3);
}

TEST_F(ResourcesTest, EmptyRootMeansTheDefaultAssetsDirectory) {
    Resources::SetRoot("");
    const char* env = std::getenv("FB_ASSETS");
    // FB_ASSETS takes precedence when it is set and not empty; an empty value counts as unset.
    EXPECT_EQ(Resources::root(), env && *env ? std::string(env) : std::string(FB_DEFAULT_ASSETS_DIR));
}

TEST_F(ResourcesTest, NamesThatLeaveTheAssetsDirectoryAreRefused) {
    // Each row would reach the planted secret files if it were followed.
    struct Case {
        std::string json, text, clip;
    };
    // The explicit length of 8 keeps the bytes after the NUL. Built from the literal alone, the
    // string would end at "ok".
    const std::string nul("ok\0/../x", 8);
    // Data and clips live one folder below the root, so they need two steps up to reach base where
    // text needs one: data/../../secret.json against ../secret.txt.
    const Case cases[] = {
        {"../../secret", "../secret.txt", "../../secret"},
        {"x/../../../secret", "x/../../secret.txt", "Audio/x/../../../secret"},
        {"..\\..\\secret", "..\\secret.txt", "Audio\\..\\..\\secret"},
        {(base / "secret").string(), (base / "secret.txt").string(), (base / "secret").string()},
        {nul, nul, nul},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadJson(c.json));
        EXPECT_FALSE(Resources::LoadText(c.text));
        EXPECT_EQ(Resources::LoadAudioClip(c.clip), nullptr);
        // One refusal for each of the three loaders, so none of them fails merely as a missing
        // file.
        EXPECT_EQ(log.Count("Refused"), 3);
    }
    // Dots that are part of a name are ordinary.
    Data("..ok", "{}");
    Data("v1.2/ok", "{}");
    EXPECT_TRUE(Resources::LoadJson("..ok"));
    EXPECT_TRUE(Resources::LoadJson("./v1.2/ok"));
}

TEST_F(ResourcesTest, TextIsReadAsItIsAndMissingTextIsQuiet) {
    WriteFile(root / "Localization" / "ChineseSimplified" / "Dictionaries" / "Default.xml", "<Dictionaries/>\r\n");
    // The closing carriage return and newline must survive, so nothing is trimmed or translated.
    EXPECT_EQ(Resources::LoadText("Localization/ChineseSimplified/Dictionaries/Default.xml"), "<Dictionaries/>\r\n");
    LogCapture log;
    // Missing text gives nullopt without a log line, unlike missing JSON, which is reported as an
    // error.
    EXPECT_EQ(Resources::LoadText("Localization/English/Dictionaries/Default.xml"), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, AudioPathFormsFindTheSameClip) {
    Clip("coin", MakeWav({}));
    Clip("钓鱼", MakeWav({.frames = 5512}));
    auto a = Resources::LoadAudioClip("Audio\\coin");
    ASSERT_NE(a, nullptr);
    // Equal pointers: the spellings with backslash, with slash and without the folder share one
    // cached clip.
    EXPECT_EQ(a, Resources::LoadAudioClip("Audio/coin"));
    EXPECT_EQ(a, Resources::LoadAudioClip("coin"));
    EXPECT_EQ(a->name, "coin");
    EXPECT_FLOAT_EQ(a->length, 0.5f);
    // The clip keeps the whole file, header included, not only the samples.
    EXPECT_EQ(a->wav.size(), fs::file_size(root / "audio" / "coin.wav"));
    auto fishing = Resources::LoadAudioClip("Audio\\钓鱼");
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(fishing->name, "钓鱼");
    // 5512 frames at 22050 per second come to just under a quarter of a second, hence the
    // tolerance.
    EXPECT_NEAR(fishing->length, 0.25f, 1e-4f);
}

TEST_F(ResourcesTest, MissingClipIsSilentAndLookedForAgain) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadAudioClip("Audio\\step"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    Clip("step", MakeWav({}));
    // The earlier miss was not remembered: the clip is found as soon as its file exists, without
    // ClearCache.
    EXPECT_NE(Resources::LoadAudioClip("Audio\\step"), nullptr);
}

TEST_F(ResourcesTest, WavHeadersGiveTheLengthOrAWarning) {
    struct Case {
        const char* label;
        std::string bytes;
        float length;  // < 0: refused
    };
    std::string truncated = MakeWav({});
    // The full file is 44 header bytes and 22050 data bytes. Half of it, 11047, leaves 11003 data
    // bytes, which is 5501 whole frames with the odd byte dropped, although the header still
    // promises 11025.
    truncated.resize(truncated.size() / 2);  // data cut short: the part that is there counts
    std::string noData = MakeWav({});
    // 12 bytes up to "WAVE" and 24 for the format chunk make 36, so the cut falls exactly before
    // "data".
    noData.resize(36);
    std::string notWave = MakeWav({});
    // "WAVE" begins at byte 8, after "RIFF" and the size.
    std::memcpy(&notWave[8], "AVI ", 4);
    const Case cases[] = {
        {"mono 16-bit", MakeWav({}), 0.5f},
        {"stereo 16-bit 44.1 kHz", MakeWav({.channels = 2, .rate = 44100, .frames = 4410}), 0.1f},
        {"8-bit with a padded extra chunk", MakeWav({.bits = 8, .frames = 2205, .extraChunk = true}), 0.1f},
        {"float", MakeWav({.format = 3, .bits = 32, .frames = 22050}), 1.0f},
        {"cut short", truncated, 5501.0f / 22050},
        {"ADPCM", MakeWav({.format = 2}), -1},
        {"zero sample rate", MakeWav({.rate = 0}), -1},
        {"no channels", MakeWav({.channels = 0}), -1},
        {"12-bit", MakeWav({.bits = 12}), -1},
        {"no data chunk", noData, -1},
        {"not WAVE", notWave, -1},
        {"four bytes", "RIFF", -1},
        {"empty", "", -1},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a name of its own, as both the cache and the warning go by name.
        std::string name = "clip" + std::to_string(index++);
        Clip(name, c.bytes);
        LogCapture log;
        auto clip = Resources::LoadAudioClip(name);
        if (c.length < 0) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, name));
            Resources::LoadAudioClip(name);
            // The second load is refused as well but adds no line, so the count stays at 1.
            EXPECT_EQ(log.lines().size(), 1u) << "the warning is given once per clip";
        } else {
            ASSERT_NE(clip, nullptr);
            EXPECT_NEAR(clip->length, c.length, 1e-4f);
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(ResourcesTest, TheGameSoundsAreShippedAndReadable) {
    // Leaves the temporary tree for the real assets; TearDown still removes the tree.
    Resources::SetRoot("");
    const char* names[] = {"coin", "cost",     "step",     "hit",    "cut",           "scales", "eat",
                           "钓鱼", "喂食",     "刮寄生虫", "刮藤壶", "splash",        "pulloutSplash", "wave"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        auto clip = Resources::LoadAudioClip(std::string("Audio\\") + n);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, n);
        EXPECT_GE(clip->length, 0.1f);
        EXPECT_LE(clip->length, 0.6f);
    }
}

// ---- typed assets ----

namespace {
struct Tuning {
    int speed = 0;
    // Load<Tuning> builds the asset through this function. A file without "speed" gives 0 instead
    // of failing.
    static std::shared_ptr<Tuning> FromJson(const nlohmann::json& j, const std::string&) {
        auto t = std::make_shared<Tuning>();
        t->speed = j.value("speed", 0);
        return t;
    }
};
}  // namespace

TEST_F(ResourcesTest, TypedAssetsAreSharedAndCanBePutInMemory) {
    Data("Tuning", R"({"speed": 4})");
    auto a = Resources::Load<Tuning>("Tuning");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 4);
    EXPECT_EQ(a, Resources::Load<Tuning>("Tuning"));
    {
        LogCapture log;
        EXPECT_EQ(Resources::Load<Tuning>("Absent"), nullptr);
    }
    auto made = std::make_shared<Tuning>();
    Resources::Put("Made", made);
    // No file of this name exists, so the object can only be the one that was put.
    EXPECT_EQ(Resources::Load<Tuning>("Made"), made);
}

// What nothing holds is read again on its next load; what is held, or was put, stays.
TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNothingHolds) {
    Data("Held", R"({"speed": 1})");
    Data("Loose", R"({"speed": 2})");
    Clip("held", MakeWav({}));
    Clip("loose", MakeWav({}));
    auto held = Resources::Load<Tuning>("Held");
    // Only a weak pointer is kept. The asset outlives this statement because the cache owns it,
    // which the assertions below confirm before anything is unloaded.
    std::weak_ptr<Tuning> loose = Resources::Load<Tuning>("Loose");
    auto heldClip = Resources::LoadAudioClip("held");
    std::weak_ptr<AudioClip> looseClip = Resources::LoadAudioClip("loose");
    auto put = std::make_shared<Tuning>();
    std::weak_ptr<Tuning> made = put;
    // Moving the pointer in leaves the test with no share of its own, so only Resources keeps this
    // asset alive.
    Resources::Put("Made", std::move(put));
    ASSERT_FALSE(loose.expired());
    ASSERT_FALSE(looseClip.expired());

    // The files change before the unload, so a later value tells a fresh read (20) from a kept
    // object (1).
    Data("Held", R"({"speed": 10})");
    Data("Loose", R"({"speed": 20})");
    // At least two, for the loose Tuning and the loose clip; the exact number is left open.
    EXPECT_GE(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(looseClip.expired());
    EXPECT_EQ(Resources::Load<Tuning>("Loose")->speed, 20) << "read again from its file";
    EXPECT_EQ(Resources::Load<Tuning>("Held"), held) << "the held asset stays the one in use";
    EXPECT_EQ(Resources::Load<Tuning>("Held")->speed, 1);
    EXPECT_EQ(Resources::LoadAudioClip("held"), heldClip);
    EXPECT_NE(Resources::LoadAudioClip("loose"), nullptr);
    ASSERT_FALSE(made.expired()) << "a put asset cannot be read again, so it stays";
    EXPECT_EQ(Resources::Load<Tuning>("Made"), made.lock());
}

// A new session of the program finds nothing of the last one: the default root, no asset
// put in memory, no template registered, and the built template gone.
TEST_F(ResourcesTest, ResetForgetsTheRootPutAssetsAndTemplates) {
    Resources::Put("Made", std::make_shared<Tuning>());
    Resources::RegisterTemplate("Left", [](GameObject*) {});
    // A Ref turns false once its object is destroyed, which makes the destruction visible after
    // Reset.
    Ref<GameObject> built = Resources::LoadTemplate("Left");
    ASSERT_TRUE(built);
    Resources::Reset();
    EXPECT_NE(Resources::root(), root.string());
    EXPECT_FALSE(Resources::HasTemplate("Left"));
    EXPECT_TRUE(Resources::TemplateNames().empty());
    EXPECT_FALSE(built);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Tuning>("Made"), nullptr);
}

// ---- templates ----

namespace {
// The counters are shared by the whole process, so SetUp must zero them before each template test.
int g_awakes = 0;
int g_starts = 0;
int g_builds = 0;

class WakeCounter : public Component {
public:
    void Awake() override { ++g_awakes; }
    void Start() override { ++g_starts; }
};

// Puts a counter on the root and on one child, so each live copy adds 2 to both awakes and starts.
void BuildThing(GameObject* root) {
    ++g_builds;
    root->AddComponent<WakeCounter>();
    GameObject* child = GameObject::Create("Child", root->transform());
    child->AddComponent<WakeCounter>();
}

class TemplateTest : public ResourcesTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, so the registration is made with the test's own root in
        // place.
        ResourcesTest::SetUp();
        g_awakes = g_starts = g_builds = 0;
        Resources::RegisterTemplate("Ui/Thing", BuildThing);
    }
};
}  // namespace

TEST_F(TemplateTest, BuiltOnceParkedAndNeverWoken) {
    GameObject* t = Resources::LoadTemplate("Ui/Thing");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Ui/Thing"), t);
    EXPECT_EQ(g_builds, 1);
    EXPECT_EQ(t->name(), "Ui/Thing");
    EXPECT_EQ(t->sceneHandle(), Engine::kTemplateScene);
    // The template's own flag stays on while it is inactive in the hierarchy. A copy made outside
    // that place is therefore active at once.
    EXPECT_TRUE(t->activeSelf());
    EXPECT_FALSE(t->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Ui/Thing"), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // Frames are run to give Awake and Start the chance to fire on the parked template.
    engine->RunFrames(3);
    EXPECT_EQ(g_awakes, 0);
    EXPECT_EQ(g_starts, 0);

    GameObject* copy = Instantiate(t);
    EXPECT_EQ(copy->name(), "Ui/Thing(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // Awake has run on both objects by the time Instantiate returns, while Start waits for the
    // next step.
    EXPECT_EQ(g_awakes, 2);
    engine->Step();
    EXPECT_EQ(g_starts, 2);
    EXPECT_EQ(g_builds, 1);
}

TEST_F(TemplateTest, RebuiltInANewEngineContext) {
    ASSERT_NE(Resources::LoadTemplate("Ui/Thing"), nullptr);
    // The old engine is destroyed before the new one is made. The registration survives this but
    // the built template does not, so the builder runs a second time.
    engine.reset();
    engine.emplace();
    GameObject* again = Resources::LoadTemplate("Ui/Thing");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(g_builds, 2);
    EXPECT_NE(Instantiate(again), nullptr);
    // Two awakes for the one copy; neither of the two templates added any.
    EXPECT_EQ(g_awakes, 2);
}

TEST_F(TemplateTest, UnknownSelfReferencingAndReRegisteredTemplates) {
    {
        LogCapture log;
        EXPECT_FALSE(Resources::HasTemplate("Nope"));
        EXPECT_EQ(Resources::LoadTemplate("Nope"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
    }
    {
        LogCapture log;
        // Static, so the lambda can set it without a capture.
        static bool innerRefused = false;
        // The builder asks for the template it is in the middle of building. The inner request
        // gets null and an error, which ends the recursion, and the outer load still succeeds.
        Resources::RegisterTemplate("Loop", [](GameObject*) { innerRefused = !Resources::LoadTemplate("Loop"); });
        EXPECT_NE(Resources::LoadTemplate("Loop"), nullptr);
        EXPECT_TRUE(innerRefused);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Loop"));
    }
    // A new builder replaces the old template.
    GameObject* old = Resources::LoadTemplate("Ui/Thing");
    // The Ref is taken while the old template is alive. After the new registration the raw pointer
    // must not be used, but the Ref can still be asked.
    Ref<GameObject> oldRef(old);
    Resources::RegisterTemplate("Ui/Thing", [](GameObject* made) { made->SetTag("New"); });
    GameObject* fresh = Resources::LoadTemplate("Ui/Thing");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->tag(), "New");
    EXPECT_FALSE(oldRef);
}
