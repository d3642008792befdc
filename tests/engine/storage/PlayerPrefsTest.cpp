#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <regex>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using namespace storage_test;
namespace Prefs = eng::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    std::string Db() const { return dir / "prefs.sqlite3"; }

    // Names the store moved aside, oldest name first.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite3.corrupt-", 0) != 0) continue;
            if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
            names.push_back(dir / name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

// Runs one statement on its own connection, beside the store's.
void RawExec(const std::string& db, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

const std::string kInjection = "'; DROP TABLE prefs; --";
const std::string kWithNul("a\0b", 3);

TEST_F(PlayerPrefsTest, ValuesRoundTripAndSurviveReopen) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"Money", 12345}, {"皮肤01", -7}, {kInjection, INT_MIN}, {"", INT_MAX}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"Volume", 0.75f}, {"Tiny", -3.4e38f}, {"Far", std::numeric_limits<float>::infinity()}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"Name", "渔夫"}, {"Quote \"x\" 'y'", kInjection}, {kWithNul, kWithNul}, {"Blank", ""}};

    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), Db());
    for (const auto& [k, v] : ints) Prefs::SetInt(k, v);
    for (const auto& [k, v] : floats) Prefs::SetFloat(k, v);
    for (const auto& [k, v] : strings) Prefs::SetString(k, v);
    Prefs::SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& [k, v] : ints) EXPECT_EQ(Prefs::GetInt(k, 99), v) << k;
        for (const auto& [k, v] : floats) EXPECT_EQ(Prefs::GetFloat(k, 99.0f), v) << k;
        for (const auto& [k, v] : strings) EXPECT_EQ(Prefs::GetString(k, "default"), v) << k;
        for (const auto& [k, v] : strings) EXPECT_TRUE(Prefs::HasKey(k)) << k;
        EXPECT_TRUE(std::isnan(Prefs::GetFloat("NaN", 1.0f)));
        // Keys are compared byte for byte: a prefix of a key with a NUL is another key.
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::failedWrites(), 0);
    };
    check("while open");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(Db()));
    check("after reopen");
}

TEST_F(PlayerPrefsTest, AbsentKeysAndOtherKindsReadAsTheDefault) {
    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_EQ(Prefs::GetInt("Missing", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("Missing", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("Missing"));

    Prefs::SetString("Text", "12");
    Prefs::SetInt("Number", 3);
    Prefs::SetFloat("Real", 1.0f);
    EXPECT_EQ(Prefs::GetInt("Text", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("Text", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("Number", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("Number", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("Real", -1), -1);
    EXPECT_EQ(Prefs::GetString("Real", "d"), "d");

    // A set replaces the kind along with the value.
    Prefs::SetInt("Text", 4);
    EXPECT_EQ(Prefs::GetInt("Text", -1), 4);
    EXPECT_EQ(Prefs::GetString("Text", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("A", 1);
    Prefs::SetString("B", "b");
    Prefs::SetFloat(kInjection, 1.0f);

    Prefs::DeleteKey("A");
    Prefs::DeleteKey("Never set");
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_EQ(Prefs::GetInt("A", 8), 8);
    EXPECT_TRUE(Prefs::HasKey("B"));
    EXPECT_TRUE(Prefs::HasKey(kInjection));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("B"));
    EXPECT_FALSE(Prefs::HasKey(kInjection));
    Prefs::SetInt("C", 3);  // the table is still there after DeleteAll
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_FALSE(Prefs::HasKey("B"));
    EXPECT_EQ(Prefs::GetInt("C"), 3);
    EXPECT_EQ(Prefs::failedWrites(), 0);
}

TEST_F(PlayerPrefsTest, WorksInMemoryBeforeOpenWithoutLeakingIntoTheFile) {
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);
    Prefs::SetInt("Money", 3);
    EXPECT_EQ(Prefs::GetInt("Money", 7), 3);
    Prefs::Save();

    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);  // back on a fresh memory store
}

TEST_F(PlayerPrefsTest, SaveCheckpointsIntoTheMainFile) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 41);
    Prefs::Save();
    // A copy of the main file alone, without its log, must already hold the value.
    fs::copy_file(Db(), dir / "copy.sqlite3");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir / "copy.sqlite3"));
    EXPECT_EQ(Prefs::GetInt("Money"), 41);
}

TEST_F(PlayerPrefsTest, FilesAreOwnerOnly) {
    ScopedUmask anything(0);  // the modes must not come from the umask
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 1);
    EXPECT_EQ(ModeOf(Db()), 0600);
    EXPECT_EQ(ModeOf(Db() + "-wal"), 0600);
    EXPECT_EQ(ModeOf(Db() + "-shm"), 0600);

    // One left world-readable by someone else is tightened.
    const std::string old = dir / "old.sqlite3";
    ::close(::open(old.c_str(), O_CREAT | O_WRONLY, 0644));
    ASSERT_TRUE(Prefs::Open(old));
    EXPECT_EQ(ModeOf(old), 0600);
}

TEST_F(PlayerPrefsTest, DefaultPathPicksTheDirectoryAndCreatesIt) {
    ScopedUmask anything(0);
    struct Case {
        const char* name;
        std::string dataDir;
        std::optional<std::string> xdg;
        std::string home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"data dir wins", dir / "data/deep", dir / "xdg", dir / "home", dir / "data/deep/prefs.sqlite3"},
        {"xdg", "", dir / "xdg", dir / "home", dir / "xdg/fishing-boat/prefs.sqlite3"},
        {"home", "", std::nullopt, dir / "home", dir / "home/.local/share/fishing-boat/prefs.sqlite3"},
        {"relative xdg is ignored", "", "rel/xdg", dir / "home2", dir / "home2/.local/share/fishing-boat/prefs.sqlite3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        const std::string path = Prefs::DefaultPath(c.dataDir);
        EXPECT_EQ(path, c.expected);
        const std::string parent = fs::path(path).parent_path().string();
        EXPECT_EQ(ModeOf(parent), 0700);
        EXPECT_EQ(ModeOf(fs::path(parent).parent_path().string()), 0700);
        EXPECT_TRUE(Prefs::Open(path));
    }
    EXPECT_FALSE(fs::exists("rel"));
}

TEST_F(PlayerPrefsTest, UnusablePathFallsBackToMemory) {
    WriteFile(dir / "file", "not a directory");
    const std::string path = dir / "file/prefs.sqlite3";
    eng::LogCapture log;
    EXPECT_EQ(Prefs::DefaultPath(dir / "file"), path);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, dir / "file"));

    EXPECT_FALSE(Prefs::Open(path));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, path));
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    Prefs::SetInt("Money", 5);
    EXPECT_EQ(Prefs::GetInt("Money"), 5);
    EXPECT_EQ(Prefs::failedWrites(), 0);
    EXPECT_EQ(ReadFile(dir / "file"), "not a directory");
}

// Makes a real store with enough rows to span several pages, then closes it.
void MakeStore(const std::string& path) {
    ASSERT_TRUE(Prefs::Open(path));
    for (int i = 0; i < 200; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
    Prefs::Close();
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"garbage", [](const std::string& p) { WriteFile(p, std::string(5000, '\x5a') + "garbage"); }},
        {"truncated", [](const std::string& p) {
             MakeStore(p);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"truncated header", [](const std::string& p) {
             MakeStore(p);
             fs::resize_file(p, 60);
         }},
        {"directory", [](const std::string& p) {
             fs::create_directory(p);
             WriteFile(p + "/inside", "kept");
         }},
        {"someone else's prefs table",
         [](const std::string& p) { RawExec(p, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string db = here / "prefs.sqlite3";
        c.make(db);
        const bool wasDirectory = fs::is_directory(db);
        const std::string before = wasDirectory ? "" : ReadFile(db);

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(here.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0) aside.push_back(entry.path().string());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(fs::path(aside[0]).filename().string(),
                                     std::regex(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6})")));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, db));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, aside[0]));
        EXPECT_TRUE(ReadFile(wasDirectory ? aside[0] + "/inside" : aside[0]) == (wasDirectory ? "kept" : before))
            << "what was moved aside was changed";

        Prefs::SetInt("Money", 9);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("Money"), 9);
        EXPECT_EQ(Prefs::GetString("Key1", "gone"), "gone");
        EXPECT_EQ(Prefs::failedWrites(), 0);
        Prefs::Close();
    }
}

TEST_F(PlayerPrefsTest, EveryCorruptionGetsItsOwnName) {
    WriteFile(Db(), std::string(4096, '\x01'));
    WriteFile(Db() + "-wal", "old log");  // must not be replayed into the fresh store
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 1);
    Prefs::Close();
    WriteFile(Db(), std::string(4096, '\x02'));
    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_EQ(Prefs::GetInt("Money", -1), -1);

    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(aside[0], aside[1]);
    // Within one second the second name gets a counter; across a second, a later stamp.
    EXPECT_TRUE(ReadFile(aside[0]) == std::string(4096, '\x01'));
    EXPECT_EQ(ReadFile(aside[0] + "-wal"), "old log");
    EXPECT_TRUE(ReadFile(aside[1]) == std::string(4096, '\x02'));
}

TEST_F(PlayerPrefsTest, FailedWriteIsLoggedCountedAndTheStoreCarriesOn) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 1);

    // Another connection holding the write lock is a failure that root cannot override.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::LogCapture log;
        Prefs::SetInt("Money", 2);
        EXPECT_EQ(Prefs::failedWrites(), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"Money\""));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, Db()));
        Prefs::DeleteAll();
        EXPECT_EQ(Prefs::failedWrites(), 2);
        EXPECT_EQ(Prefs::GetInt("Money"), 1);  // reads still work
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    Prefs::SetInt("Money", 3);
    EXPECT_EQ(Prefs::GetInt("Money"), 3);
    EXPECT_EQ(Prefs::failedWrites(), 2);
}

}  // namespace
