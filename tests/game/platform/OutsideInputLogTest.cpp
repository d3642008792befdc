// What the kit takes from outside, the settings file and the host's messages, never stops the
// start and never reaches the log raw: a file that is not a regular one or is too large is
// refused at once, hostile keys and host texts make bounded, escaped lines, and a file full of
// unknown keys names a few and counts the rest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/HostMessages.h"
#include "game/core/StateTestFixture.h"
#include "game/platform/settings/KitSettings.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/commands/CmdManager.h"
#include "support/KitRoot.h"

namespace {

// One outside text in a line may take this much, with its "... (N bytes)".
constexpr size_t kLineBound = 1024;

class OutsideInputLogTest : public StateTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (TempDir() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Every line written so far is one bounded line without control bytes but the line breaks
    // the kit's own texts hold.
    void ExpectSafeLines(const char* what) {
        for (const eng::LogLine& l : log.lines()) {
            EXPECT_LE(l.text.size(), kLineBound) << what;
            bool control = false;
            for (unsigned char c : l.text) control = control || (c != '\n' && (c < 0x20 || c == 0x7F));
            EXPECT_FALSE(control) << what << ": " << l.text.substr(0, 120);
        }
    }
    bool Defaults(const KitSettings& s) {
        const KitSettings d;
        return s.compliance == d.compliance && s.splashSeconds == d.splashSeconds && s.platform == d.platform &&
               s.hostMode == d.hostMode && s.launchCommands.empty() && s.caFile.empty();
    }
};

TEST_F(OutsideInputLogTest, ASettingsFileThatCannotBeReadInFullIsRefusedAtOnce) {
    const std::string fifo = (TempDir() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string deep = std::string(400000, '[') + std::string(400000, ']');
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},
        {"/dev/urandom", "is not a regular file"},
        {fifo, "is not a regular file"},  // no writer: the start must not wait for one
        {TempDir().string(), "is not a regular file"},
        {Write("huge.json", "{\"compliance\": true, \"x\": \"" + std::string(2 * 1024 * 1024, 'a') + "\"}"),
         "is larger than the limit of 1 MiB"},
        {Write("deep.json", deep), "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const auto start = std::chrono::steady_clock::now();
        const KitSettings s = KitSettings::Load(c.path, true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
        EXPECT_TRUE(Defaults(s)) << c.path;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.says)) << c.path;
        ExpectSafeLines(c.path.c_str());
    }
    // The default file beside the progress may be absent without a word; anything else there
    // that is no settings file is told of.
    log.Clear();
    EXPECT_TRUE(Defaults(KitSettings::Load((TempDir() / "none.json").string(), false)));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(Defaults(KitSettings::Load(fifo, false)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is not a regular file"));
    // A file just within the limit is read.
    const std::string padded = "{\"compliance\": true, \"gameId\": \"" + std::string(1000, 'g') + "\"" +
                               std::string(1024 * 1024 - 1100, ' ') + "}";
    EXPECT_TRUE(KitSettings::Load(Write("padded.json", padded), true).compliance);
}

TEST_F(OutsideInputLogTest, HostileKeysAndHostTextsMakeBoundedEscapedLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;  // what the line holds in its place
    };
    const Case cases[] = {
        {"a forged line", "k\x1b[31m\r\n[I] injected", "k\\x1B[31m\\x0D\\x0A[I] injected"},
        {"a NUL", std::string("a\0b", 3), "a\\x00b"},
        {"a long text", std::string(100000, 'k'), "... (100000 bytes)"},
        {"not UTF-8", "\xff\xfe", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    BuildKitRoot(false);
    engine.Step();  // the receiver wakes and registers
    for (const Case& c : cases) {
        log.Clear();
        nlohmann::json doc = nlohmann::json::object();
        doc[c.text] = 1;
        const KitSettings s = KitSettings::Parse(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        EXPECT_TRUE(Defaults(s)) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "unknown key")) << c.name;

        // The host's reward id, and a message to an object or method that is not there.
        eng::HostMessages::SendNow(Quillmere::GameEntry::kRootName, "OnRewardedVideoAdSuccess", c.text);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "发放奖励")) << c.name;
        eng::HostMessages::SendNow(c.text, "OnRewardedVideoAdSuccess", "1");
        eng::HostMessages::SendNow(Quillmere::GameEntry::kRootName, c.text, "1");
        EXPECT_EQ(log.Count("dropped"), 2) << c.name;
        ExpectSafeLines(c.name);
        // The key, the reward id (asked for, then not found), the object and the method.
        EXPECT_EQ(log.Count(c.shown), 5) << c.name;
    }
}

TEST_F(OutsideInputLogTest, ManyUnknownKeysAreNamedAFewAndCounted) {
    std::string text = "{";
    for (int i = 0; i < 1000; ++i) text += "\"k" + std::to_string(i) + "\": 1,";
    text += "\"compliance\": true}";
    std::vector<std::string> problems;
    const KitSettings s = KitSettings::Parse(text, &problems);
    EXPECT_TRUE(s.compliance) << "the known key among them still counts";
    EXPECT_EQ(log.Count("unknown key \""), 5);
    EXPECT_EQ(log.Count("995 more unknown keys are ignored"), 1);
    EXPECT_EQ(problems.size(), 6u);
    EXPECT_LT(log.lines().size(), 10u);
}

TEST_F(OutsideInputLogTest, TheCertificateFileIsCheckedWhenTheSettingsLoad) {
    const std::string pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    const std::string fifo = (TempDir() / "ca-fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string caFile;
        const char* says;  // empty: no error
    };
    const Case cases[] = {
        {Write("ca.pem", pem), ""},
        {Write("notpem.txt", "hello"), "holds no PEM certificate"},
        {(TempDir() / "none.pem").string(), "does not exist"},
        {fifo, "is not a regular file"},
        {TempDir().string(), "is not a regular file"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const std::string settings = Write("kit.json", nlohmann::json{{"caFile", c.caFile}}.dump());
        const KitSettings s = KitSettings::Load(settings, true);
        EXPECT_EQ(s.caFile, c.caFile) << "kept, so that the services fail rather than trust others";
        if (*c.says) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"caFile\" " + std::string(c.says))) << c.caFile;
            for (const eng::LogLine& l : log.lines())
                if (l.text.find("caFile") != std::string::npos) {
                    EXPECT_EQ(l.text.find(c.caFile), std::string::npos) << "reported by its key: " << l.text;
                }
        } else {
            EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "caFile")) << c.caFile;
        }
    }
}

TEST_F(OutsideInputLogTest, AnEchoedCommandLineStaysWithinItsCap) {
    struct Case {
        const char* name;
        std::string line;
    };
    const Case cases[] = {
        {"continuation bytes after the cap", std::string(200, 'x') + std::string(100000, '\x80')},
        {"a long word", std::string(100000, 'x')},
        {"escapes", std::string(100000, '\x1b')},
        {"Chinese", [] {
             std::string s;
             for (int i = 0; i < 1000; ++i) s += "鱼";
             return s;
         }()},
    };
    for (const Case& c : cases) {
        const std::string shown = AdEvent::CmdManager::ForLog(c.line);
        EXPECT_LE(shown.size(), AdEvent::CmdManager::kLoggedLineLimit + 32) << c.name;
        EXPECT_NE(shown.find("(" + std::to_string(c.line.size()) + " bytes)"), std::string::npos) << c.name;
        log.Clear();
        AdEvent::CmdManager::Execute(c.line);
        ExpectSafeLines(c.name);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Invalid token : ")) << c.name;
    }
}

}  // namespace
