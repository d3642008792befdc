/*
 * Exercises the key-value store through its public functions and compares the result with what
 * lies on disk. The store is one process-wide state without a handle, so a test opens a file, sets
 * and reads values, and closes it before changing the bytes from outside; the next Open then has
 * to cope with them. Small helpers read or alter the file on a separate SQLite connection, which
 * shows what is committed and not just what the store believes. Log lines are captured around an
 * Open, because what the store reports is part of what is checked.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cmath>
#include <limits>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using namespace storage_test;
namespace Prefs = eng::PlayerPrefs;
namespace fs = std::filesystem;

// The open store outlives a test body, so TearDown closes it even when an ASSERT left the test
// early. That happens before dir is destroyed, while the files are still in place.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    std::string Db() const { return dir / "prefs.sqlite3"; }

    // Names the store moved aside, oldest name first.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the start, so this asks whether the name
            // begins with the prefix.
            if (name.rfind("prefs.sqlite3.corrupt-", 0) != 0) continue;
            if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
            names.push_back(dir / name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

// Reads an integer on a connection of its own: what another process would find committed.
int CommittedInt(const std::string& db, const std::string& key) {
    sqlite3* raw = nullptr;
    // The -1 stands for "no such committed row" as well as for a file that cannot be opened; a row
    // whose ival is NULL reads as 0.
    int value = -1;
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, "SELECT ival FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            // The length of -1 makes SQLite stop at the first NUL, so a key such as kWithNul
            // cannot be looked up here. SQLITE_TRANSIENT makes it copy the bytes.
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(raw);
    return value;
}

// Runs one statement on its own connection, beside the store's.
void RawExec(const std::string& db, const std::string& sql) {
    sqlite3* raw = nullptr;
    // sqlite3_open creates a missing file, which lets a case build a foreign database from
    // nothing. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

// The first page of the key index of the store at db, or 0.
int IndexRootPage(const std::string& db) {
    sqlite3* raw = nullptr;
    int root = 0;
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // SQLite gives this name to the index it makes by itself for the table's key. A table
        // without such a key has no such row, and the result stays 0.
        const char* sql = "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'";
        if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            root = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(raw);
    return root;
}

// Pasted into a statement, the quote would end the literal and the rest would drop the table; as a
// bound key or value it is plain text.
const std::string kInjection = "'; DROP TABLE prefs; --";
// The explicit length of 3 keeps the part after the NUL; without it the string would be just "a".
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
    // NaN is unequal to itself, so it cannot sit in the table of floats compared with EXPECT_EQ
    // and is checked with isnan instead.
    Prefs::SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // The defaults differ from the stored values, so a missing row shows up as a mismatch.
        // This matters for "Blank", whose stored value is empty.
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
    // "12" would convert to a number, but a value is read back only as the kind it was set with,
    // so the default comes back.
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

TEST_F(PlayerPrefsTest, AValueOfAnotherKindReadsAsTheDefaultWithOneWarningNamingTheKey) {
    struct Case {
        // The row text is pasted in after the key, so it must supply the remaining four columns in
        // order. The probe returns true when the getter gave its default.
        const char* name;
        const char* row;  // kind, ival, rval, sval of the key "Money"
        std::function<bool()> readsDefault;
        const char* logged;
    };
    // The two range cases lie one step outside an int: 2147483648 is INT_MAX + 1 and -2147483649
    // is INT_MIN - 1. SQLite integers have 64 bits, so the rows store without trouble and only the
    // read can refuse them.
    const std::vector<Case> cases = {
        {"text read as int", "3, NULL, NULL, '5000'", [] { return Prefs::GetInt("Money", 100) == 100; }, "text"},
        {"float read as int", "2, NULL, 5000.0, NULL", [] { return Prefs::GetInt("Money", 100) == 100; },
         "a decimal number"},
        {"unknown kind", "99, 5000, NULL, NULL", [] { return Prefs::GetInt("Money", 100) == 100; }, "kind 99"},
        {"int read as float", "1, 5000, NULL, NULL", [] { return Prefs::GetFloat("Money", 1.5f) == 1.5f; },
         "a whole number"},
        {"int read as text", "1, 5000, NULL, NULL", [] { return Prefs::GetString("Money", "none") == "none"; },
         "a whole number"},
        {"text in the int field", "1, 'abc', NULL, NULL", [] { return Prefs::GetInt("Money", 100) == 100; },
         "no whole number"},
        {"whole number above an int", "1, 2147483648, NULL, NULL", [] { return Prefs::GetInt("Money", 100) == 100; },
         "out of range"},
        {"whole number below an int", "1, -2147483649, NULL, NULL",
         [] { return Prefs::GetInt("Money", 100) == 100; }, "out of range"},
        {"text in the float field", "2, NULL, 'abc', NULL", [] { return Prefs::GetFloat("Money", 1.5f) == 1.5f; },
         "no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string db = here / "prefs.sqlite3";
        ASSERT_TRUE(Prefs::Open(db));
        // This first open creates the table that the raw INSERT needs, and "Other" is a healthy
        // row to compare with.
        Prefs::SetInt("Other", 1);
        Prefs::Close();
        RawExec(db, std::string("INSERT INTO prefs VALUES('Money', ") + c.row + ")");

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_TRUE(c.readsDefault());
        // The second read must give the default again but add no second warning.
        EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(log.Count("\"Money\""), 1) << "one warning naming the key, however often it is read";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.logged));
        EXPECT_EQ(Prefs::GetInt("Other"), 1);
        // The single line is the warning about "Money"; reading "Other" in between must not have
        // added one.
        EXPECT_EQ(log.lines().size(), 1u) << "a value of the right kind reads silently";
        Prefs::Close();
    }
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
    // Starts from the memory store whatever was open before, and shows that Close may be called
    // with no file open.
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);
    Prefs::SetInt("Money", 3);
    EXPECT_EQ(Prefs::GetInt("Money", 7), 3);
    Prefs::Save();

    ASSERT_TRUE(Prefs::Open(Db()));
    // The 3 set in memory must not be carried into the new file, so the default 7 is right here.
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("Money", 7), 7);  // back on a fresh memory store
}

TEST_F(PlayerPrefsTest, SaveCheckpointsIntoTheMainFile) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 41);
    // The copy has to be made while the store is open: closing the last connection makes SQLite
    // fold the log into the main file by itself, which would hide a Save that did nothing.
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
    // A write makes sure that the log and its index file exist before their modes are read.
    Prefs::SetInt("Money", 1);
    EXPECT_EQ(ModeOf(Db()), 0600);
    EXPECT_EQ(ModeOf(Db() + "-wal"), 0600);
    EXPECT_EQ(ModeOf(Db() + "-shm"), 0600);

    // One left world-readable by someone else is tightened.
    const std::string old = dir / "old.sqlite3";
    ::close(::open(old.c_str(), O_CREAT | O_WRONLY, 0644));
    // An empty file counts as a new database for SQLite, so this open succeeds and the mode is
    // what is being tested.
    ASSERT_TRUE(Prefs::Open(old));
    EXPECT_EQ(ModeOf(old), 0600);
}

TEST_F(PlayerPrefsTest, DefaultPathPicksTheDirectoryAndCreatesIt) {
    ScopedUmask anything(0);
    struct Case {
        const char* name;
        std::string dataDir;
        // Optional, so that a case can tell an absent variable from one with a value.
        std::optional<std::string> xdg;
        std::string home;
        std::string expected;
    };
    // The order of choice is the given directory, then an absolute XDG_DATA_HOME, then HOME. The
    // last case uses home2 because the one before has already created the folders under home.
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
        // The level above is checked too, since more than one folder has to be created: for
        // data/deep both data and deep must be 0700.
        EXPECT_EQ(ModeOf(fs::path(parent).parent_path().string()), 0700);
        EXPECT_TRUE(Prefs::Open(path));
    }
    // A relative value taken at its word would have made this folder in the working directory.
    EXPECT_FALSE(fs::exists("rel"));
}

TEST_F(PlayerPrefsTest, UnusablePathFallsBackToMemory) {
    // A regular file in the place of a folder fails for root as well, which a folder without write
    // permission would not.
    WriteFile(dir / "file", "not a directory");
    const std::string path = dir / "file/prefs.sqlite3";
    eng::LogCapture log;
    // The path comes back even though its folder could not be made; the error log tells of the
    // trouble, and Open is left to fail on it.
    EXPECT_EQ(Prefs::DefaultPath(dir / "file"), path);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, dir / "file"));

    EXPECT_FALSE(Prefs::Open(path));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, path));
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    Prefs::SetInt("Money", 5);
    EXPECT_EQ(Prefs::GetInt("Money"), 5);
    // A write to the memory store is not a failed write, although nothing reaches the disk.
    EXPECT_EQ(Prefs::failedWrites(), 0);
    EXPECT_EQ(ReadFile(dir / "file"), "not a directory");
}

// Makes a real store with enough rows to span several pages, then closes it. "Money" is the
// first row written.
void MakeStore(const std::string& path) {
    // The 200 values alone take 20000 bytes, more than four pages of 4096, so cutting or
    // overwriting one page leaves others intact. The store must be closed at the end so that the
    // file holds the rows without a log beside it.
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("Money", 4321);
    for (int i = 0; i < 200; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
    Prefs::Close();
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    // A cut to 60 bytes ends inside SQLite's 100-byte file header, so no row can be rescued. The
    // foreign table has the right name but other columns.
    const Case cases[] = {
        {"garbage", [](const std::string& p) { WriteFile(p, std::string(5000, '\x5a') + "garbage"); }},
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
        // A folder has no bytes of its own to compare; for that case the file inside it stands in.
        const std::string before = wasDirectory ? "" : ReadFile(db);

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(here.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0) aside.push_back(entry.path().string());
        }
        ASSERT_EQ(aside.size(), 1u);
        // Each case has a folder to itself, so the name ends after eight digits, a dash and six
        // digits, without the counter that a second file in the same second would get.
        EXPECT_TRUE(std::regex_match(fs::path(aside[0]).filename().string(),
                                     std::regex(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6})")));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, db));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, aside[0]));
        // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
        EXPECT_TRUE(ReadFile(wasDirectory ? aside[0] + "/inside" : aside[0]) == (wasDirectory ? "kept" : before))
            << "what was moved aside was changed";

        Prefs::SetInt("Money", 9);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("Money"), 9);
        // The truncated case once held Key1, so finding it would mean that old content had reached
        // the fresh store.
        EXPECT_EQ(Prefs::GetString("Key1", "gone"), "gone");
        EXPECT_EQ(Prefs::failedWrites(), 0);
        Prefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AFolderNameFromOutsideReachesTheLogEscapedAndCut) {
    struct Case {
        const char* name;
        std::string folder;
        std::string shown;  // what the log holds in the folder's place
    };
    // Longer than a log line shows, still short enough for SQLite to open.
    const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'e');
    // An escape byte must appear as the four characters \x1B, and a line break likewise, so a
    // folder name cannot begin a log line of its own. The byte 0xff is not valid UTF-8 and becomes
    // the replacement character EF BF BD. The deep path adds 401 characters in two parts, each
    // short enough for a file name, and its log text must carry the note about its length.
    const Case cases[] = {
        {"a forged line", "k\x1b[31m\r\n[I] injected", "k\\x1B[31m\\x0D\\x0A[I] injected"},
        {"not UTF-8", "bad\xff", "bad\xEF\xBF\xBD"},
        {"a long name", deep, " bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir / c.folder;
        fs::create_directories(folder);
        const std::string db = folder + "/prefs.sqlite3";
        // The garbage makes Open report an error, which brings the folder name into the log.
        WriteFile(db, "garbage");
        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        Prefs::Close();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.shown));
        EXPECT_FALSE(log.lines().empty());
        for (const eng::LogLine& l : log.lines()) {
            EXPECT_LT(l.text.size(), 1200u);
            EXPECT_EQ(std::count_if(l.text.begin(), l.text.end(), [](char ch) { return ch == '\x1b' || ch == '\r' || ch == '\n'; }), 0)
                << l.text;
        }
    }
}

// Runs fn in a child process: its exit code, or -1 when it had to be killed after the time.
int InChild(const std::function<int()>& fn, std::chrono::seconds limit) {
    // Opening a FIFO can block without end, and a process can be killed from outside where a
    // blocked call in the test itself could not.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output the child copied from the parent.
    // Expectations that fail in the child would not reach the parent either, so fn reports by its
    // exit code.
    if (child == 0) ::_exit(fn());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG the result is 0 while the child still runs. Leaving the loop here means that it
    // has ended and been reaped.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child that died from a signal also gives -1, the same as one that ran out of time.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PlayerPrefsTest, AFifoOrFolderBesideTheStoreIsMovedAsideInsteadOfWaitedOn) {
    struct Case {
        const char* suffix;
        bool folder;  // a directory instead of a FIFO
    };
    const Case cases[] = {{"-wal", false}, {"-shm", false}, {"-journal", false}, {".repair", false},
                          {".repair-new", false}, {"-wal", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + (c.folder ? " folder" : " FIFO"));
        TempDir here;
        const std::string db = here / "prefs.sqlite3";
        ASSERT_TRUE(Prefs::Open(db));
        Prefs::SetInt("Money", 4321);
        // Closing removes the log and its index file, which frees those names for the FIFO or
        // folder. It also means that no open SQLite connection is carried across the fork.
        Prefs::Close();
        const std::string odd = db + c.suffix;
        ASSERT_EQ(c.folder ? ::mkdir(odd.c_str(), 0700) : ::mkfifo(odd.c_str(), 0600), 0);
        const int code = InChild(
            [&] {
                // The lines are captured in the child's own memory, so they have to be examined
                // there before it exits.
                eng::LogCapture log;
                if (!Prefs::Open(db)) return 2;
                if (Prefs::GetInt("Money", 100) != 4321) return 3;
                Prefs::SetInt("Money", 5);
                Prefs::Close();
                return log.Contains(eng::LogLevel::Error, "is not a regular file; moved it to") ? 0 : 4;
            },
            std::chrono::seconds(20));
        EXPECT_EQ(code, 0) << "-1: it waited; 2: no store; 3: progress lost; 4: not told";
        EXPECT_EQ(CommittedInt(db, "Money"), 5) << "the store saves again";
        bool movedAside = false;
        for (const auto& entry : fs::directory_iterator(here.path()))
            movedAside = movedAside || entry.path().filename().string().rfind(fs::path(odd).filename().string() + ".corrupt-", 0) == 0;
        EXPECT_TRUE(movedAside);
    }
}

TEST_F(PlayerPrefsTest, EveryCorruptionGetsItsOwnName) {
    WriteFile(Db(), std::string(4096, '\x01'));
    WriteFile(Db() + "-wal", "old log");  // must not be replayed into the fresh store
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 1);
    Prefs::Close();
    // A different fill byte from the first file, so that the two files set aside can be told
    // apart.
    WriteFile(Db(), std::string(4096, '\x02'));
    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_EQ(Prefs::GetInt("Money", -1), -1);

    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(aside[0], aside[1]);
    // Within one second the second name gets a counter; across a second, a later stamp.
    EXPECT_TRUE(ReadFile(aside[0]) == std::string(4096, '\x01'));
    // The old log moves along under the matching name, so it stays paired with the file it was
    // found beside.
    EXPECT_EQ(ReadFile(aside[0] + "-wal"), "old log");
    EXPECT_TRUE(ReadFile(aside[1]) == std::string(4096, '\x02'));
}

TEST_F(PlayerPrefsTest, FailedWriteIsLoggedCountedAndTheStoreCarriesOn) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 1);

    // Another connection holding the write lock is a failure that root cannot override.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
    // In WAL mode this lock shuts out other writers but not readers, which is why GetInt still
    // answers further down.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock by itself changes nothing here; WritesWork turns false once a write has been tried
    // and has failed.
    EXPECT_TRUE(Prefs::WritesWork());
    {
        eng::LogCapture log;
        Prefs::SetInt("Money", 2);
        EXPECT_EQ(Prefs::failedWrites(), 1);
        EXPECT_FALSE(Prefs::WritesWork()) << "while the last write failed";
        // CanSave stays true through a write that failed on a lock, unlike WritesWork, which
        // follows the outcome of the last one.
        EXPECT_TRUE(Prefs::CanSave());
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
    // The count keeps its two earlier failures; a later success resets WritesWork but not the
    // number.
    EXPECT_EQ(Prefs::failedWrites(), 2);
    EXPECT_TRUE(Prefs::WritesWork()) << "a write went through again";
}

TEST_F(PlayerPrefsTest, ABatchCommitsItsWritesTogetherWhenTheOutermostEnds) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 100);
    {
        Prefs::Batch purchase;
        Prefs::SetInt("Money", 40);
        {
            Prefs::Batch inner;
            Prefs::SetInt("Level", 1);
        }
        // The inner batch has ended and Save is called, yet neither may commit: the second
        // connection still sees 100 and no "Level".
        Prefs::Save();
        EXPECT_EQ(Prefs::GetInt("Money"), 40) << "the batch reads its own writes";
        EXPECT_EQ(CommittedInt(Db(), "Money"), 100) << "nothing is committed before the outermost batch ends";
        EXPECT_EQ(CommittedInt(Db(), "Level"), -1);
    }
    EXPECT_EQ(CommittedInt(Db(), "Money"), 40);
    EXPECT_EQ(CommittedInt(Db(), "Level"), 1);
    EXPECT_EQ(Prefs::failedWrites(), 0);
}

TEST_F(PlayerPrefsTest, AFailedWriteRollsTheWholeBatchBack) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 100);
    // The trigger makes the insert of one chosen key fail inside SQLite while other keys still go
    // through, so the fault can be placed in the middle of a batch.
    RawExec(Db(), "CREATE TRIGGER fault BEFORE INSERT ON prefs WHEN NEW.key = 'capability' "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    eng::LogCapture log;
    {
        Prefs::Batch purchase;
        Prefs::SetInt("Money", 0);
        Prefs::SetInt("capability", 11);
        Prefs::SetInt("Level", 1);  // refused: the change is already lost
    }
    // The two are "capability", which hit the trigger, and "Level", which was refused after it.
    // The write of "Money" succeeded at the time and is not counted, though it is rolled back with
    // the rest.
    EXPECT_EQ(Prefs::failedWrites(), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"capability\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"Level\""));
    EXPECT_EQ(Prefs::GetInt("Money"), 100);
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(CommittedInt(Db(), "Money"), 100);

    // The next change goes through as usual.
    RawExec(Db(), "DROP TRIGGER fault");
    Prefs::SetInt("Money", 5);
    EXPECT_EQ(CommittedInt(Db(), "Money"), 5);
    EXPECT_EQ(Prefs::failedWrites(), 2);
}

TEST_F(PlayerPrefsTest, ABatchLeftByAnExceptionIsRolledBackWhole) {
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 100);
    struct Thrown {};
    // With false the exception passes through both batches. With true it is caught between them,
    // so the outer batch runs on, sets "Skin" and ends normally; it must still be rolled back,
    // because the inner part of the change is missing.
    auto purchase = [](bool caughtInside) {
        try {
            Prefs::Batch outer;
            Prefs::SetInt("Money", 0);
            try {
                Prefs::Batch inner;
                Prefs::SetInt("Level", 1);
                throw Thrown {};
            } catch (const Thrown&) {
                if (!caughtInside) throw;
            }
            Prefs::SetInt("Skin", 1);
        } catch (const Thrown&) {
        }
    };
    for (const bool caughtInside : {false, true}) {
        SCOPED_TRACE(caughtInside ? "caught inside the outer batch" : "through every batch");
        purchase(caughtInside);
        EXPECT_EQ(Prefs::GetInt("Money"), 100);
        EXPECT_FALSE(Prefs::HasKey("Level"));
        EXPECT_FALSE(Prefs::HasKey("Skin"));
        EXPECT_EQ(CommittedInt(Db(), "Money"), 100);
    }
    Prefs::SetInt("Money", 5);
    EXPECT_EQ(CommittedInt(Db(), "Money"), 5) << "the next change goes through";
}

// Copies the log of a store while it is open, as a kill would leave it.
std::string LogOf(const std::string& db, int money, const TempDir& scratch) {
    // EXPECT and not ASSERT, since an ASSERT needs a function that returns void.
    EXPECT_TRUE(Prefs::Open(db));
    Prefs::SetInt("Money", money);
    const std::string copy = scratch / "log.copy";
    // The copy must come before Close, which folds the log into the main file and removes it.
    fs::copy_file(db + "-wal", copy, fs::copy_options::overwrite_existing);
    Prefs::Close();
    return ReadFile(copy);
}

TEST_F(PlayerPrefsTest, DamagedStoresKeepWhatCanBeReadAndSayWhatTheyCannot) {
    // The read-only cases depend on file modes being enforced, and root passes over them.
    ScopedFileModesApply asAPlayer;
    struct Case {
        const char* name;
        std::function<void(const std::string& db)> make;
        int money;                // what the player sees
        bool movedAside;
        bool canSave;
        std::vector<std::string> kept;  // keys still there after the open
        const char* logged;       // a text the log must hold
    };
    // The returned function runs long after this call has ended, so it holds bytes by value.
    auto truncateBy = [](uint64_t bytes) {
        return [bytes](const std::string& db) {
            MakeStore(db);
            fs::resize_file(db, fs::file_size(db) - bytes);
        };
    };
    const std::vector<Case> cases = {
        {"truncated by 1", truncateBy(1), 4321, true, true, {"Money", "Key0"}, "rows that could be read"},
        {"truncated by 8", truncateBy(8), 4321, true, true, {"Money", "Key0"}, "rows that could be read"},
        {"truncated by half",
         [](const std::string& db) {
             MakeStore(db);
             fs::resize_file(db, fs::file_size(db) / 2);
         },
         4321, true, true, {"Money", "Key0"}, "rows that could be read"},
        {"damaged index page",
         [](const std::string& db) {
             MakeStore(db);
             const int root = IndexRootPage(db);
             // Root 0 means that the index was not found, and page 1 holds the file header and the
             // schema.
             ASSERT_GT(root, 1);
             std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
             // Pages are numbered from 1, so page 3 starts at 2 * 4096 = 8192. The 16 bytes cover
             // the page's header and spoil the index alone, which is why the log must name the
             // full 201 rows: 200 keys and "Money".
             file.seekp((root - 1) * 4096);
             file.write(std::string(16, '\xff').data(), 16);
         },
         4321, true, true, {"Money", "Key0", "Key100", "Key199"}, "the 201 rows that could be read"},
        {"damaged beside a log of later writes",
         [](const std::string& db) {
             TempDir scratch;
             MakeStore(db);
             // Taken before LogOf, which opens and changes the same store. Putting these older
             // bytes back beside the later log leaves 5555 in the log alone.
             const std::string file = ReadFile(db);
             const std::string later = LogOf(db, 5555, scratch);
             // The page holding Key150 goes, and the log holds the newest Money.
             const size_t at = file.find("Key150\x03" + std::string(100, 'x')) / 4096 * 4096;
             // The search includes the kind byte 3 and the value, so it finds the row in the table
             // and not the key's entry in the index. Dividing and multiplying by 4096 rounds down
             // to the page start, for example 13000 to 12288. If nothing was found, the huge
             // result fails this check.
             ASSERT_LT(at, file.size());
             WriteFile(db, file.substr(0, at) + std::string(4096, '\0') + file.substr(at + 4096));
             WriteFile(db + "-wal", later);
         },
         5555, true, true, {"Money", "Key0"}, "rows that could be read"},
        {"an index out of step with its table",
         [](const std::string& db) {
             // Every page reads well; only the full check finds Key150 missing from the index.
             MakeStore(db);
             std::string file = ReadFile(db);
             const size_t at = file.find("Key150\x03" + std::string(100, 'x'));
             ASSERT_NE(at, std::string::npos);
             // The third letter changes, turning Key150 into Kez150 in the table while the index
             // keeps the old key. The rescue is expected to follow the table, so Kez150 is the key
             // that must exist.
             file[at + 2] = 'z';
             WriteFile(db, file);
         },
         4321, true, true, {"Money", "Kez150", "Key199"}, "integrity_check"},
        {"random bytes",
         [](const std::string& db) {
             // The fixed seed gives the same bytes on every run.
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(rng());
             WriteFile(db, bytes);
         },
         100, true, true, {}, "not a readable database"},
        {"other tables",
         [](const std::string& db) { RawExec(db, "CREATE TABLE scores(name TEXT, points INTEGER);"); },
         100, true, true, {}, "table \"scores\""},
        {"no primary key",
         [](const std::string& db) {
             // Without a primary key two "Money" rows can exist side by side; the one inserted
             // later, with 8, is expected to win.
             RawExec(db, "CREATE TABLE prefs(key TEXT, kind INTEGER, ival INTEGER, rval REAL, sval TEXT);"
                         "INSERT INTO prefs VALUES('Money', 1, 7, NULL, NULL);"
                         "INSERT INTO prefs VALUES('Money', 1, 8, NULL, NULL);");
         },
         8, true, true, {"Money"}, "no primary key"},
        {"another store's log",
         [](const std::string& db) {
             TempDir other;
             const std::string foreign = LogOf(other / "prefs.sqlite3", 999, other);
             // LogOf and MakeStore share the one process-wide store, so they run one after the
             // other. The foreign log is put in place once both have closed; replaying it would
             // show 999 in place of 4321.
             MakeStore(db);
             WriteFile(db + "-wal", foreign);
         },
         4321, false, true, {"Money", "Key199"}, "belongs to another database"},
        {"another program's log",
         [](const std::string& db) {
             TempDir other;
             const std::string theirs = other / "theirs.db";
             sqlite3* raw = nullptr;
             sqlite3_open(theirs.c_str(), &raw);
             sqlite3_exec(raw, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr,
                          nullptr, nullptr);
             // The connection stays open during the copy, because closing it would delete the log.
             fs::copy_file(theirs + "-wal", other / "log.copy");
             sqlite3_close(raw);
             MakeStore(db);
             WriteFile(db + "-wal", ReadFile(other / "log.copy"));
         },
         4321, false, true, {"Money", "Key199"}, "belongs to another database"},
        {"read-only file",
         [](const std::string& db) {
             MakeStore(db);
             ::chmod(db.c_str(), 0400);
         },
         4321, false, false, {"Money", "Key199"}, "can only be read"},
        {"read-only folder",
         [](const std::string& db) {
             // The file itself stays writable here; a folder of mode 0500 keeps new files from
             // being created beside it, and SQLite needs a log there to write.
             MakeStore(db);
             ::chmod(fs::path(db).parent_path().c_str(), 0500);
         },
         4321, false, false, {"Money", "Key199"}, "can only be read"},
        {"text in number fields",
         [](const std::string& db) {
             MakeStore(db);
             ASSERT_TRUE(Prefs::Open(db));
             Prefs::SetFloat("Volume", 0.5f);
             Prefs::Close();
             // A column type in an ordinary SQLite table is a preference and not a check, so text
             // that is no number is stored as text. Both keys still exist afterwards, but "Money"
             // reads as the default 100.
             RawExec(db, "UPDATE prefs SET ival = 'abc' WHERE key = 'Money';"
                         "UPDATE prefs SET rval = 'NaN' WHERE key = 'Volume';");
         },
         100, false, true, {"Money", "Volume"}, "\"Money\" holds no whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string db = here / "prefs.sqlite3";
        c.make(db);
        // Taken after the damage and before Open, so that the read-only cases can prove that
        // neither the bytes nor the folder's contents changed.
        const std::string before = ReadFile(db);
        std::set<std::string> filesBefore;
        for (const auto& entry : fs::directory_iterator(here.path())) filesBefore.insert(entry.path().filename());

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("Money", 100), c.money);
        EXPECT_EQ(Prefs::CanSave(), c.canSave);
        EXPECT_EQ(Prefs::WritesWork(), c.canSave);
        for (const std::string& key : c.kept) EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(c.logged)) << "the log says why";
        bool aside = false;
        for (const auto& entry : fs::directory_iterator(here.path())) {
            aside |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
        }
        EXPECT_EQ(aside, c.movedAside);

        if (c.canSave) {
            Prefs::SetInt("Money", 9);
            Prefs::Close();
            // Reopening makes the 9 come from the file and not from the connection that wrote it.
            ASSERT_TRUE(Prefs::Open(db));
            EXPECT_EQ(Prefs::GetInt("Money"), 9) << "a write reads back after a restart";
            EXPECT_EQ(Prefs::failedWrites(), 0);
            EXPECT_EQ(ModeOf(db), 0600);
        } else {
            // Drops the lines about opening, so that the count below covers the refused writes
            // alone: two failures, one line.
            log.Clear();
            Prefs::SetInt("Money", 9);
            Prefs::SetInt("capability", 11);
            EXPECT_EQ(Prefs::failedWrites(), 2);
            EXPECT_EQ(log.lines().size(), 1u) << "one line for all the refused writes";
            EXPECT_EQ(Prefs::GetInt("Money"), 4321);
            Prefs::Close();
            EXPECT_TRUE(ReadFile(db) == before) << "the file is left as it was";
            std::set<std::string> filesAfter;
            for (const auto& entry : fs::directory_iterator(here.path())) filesAfter.insert(entry.path().filename());
            EXPECT_EQ(filesAfter, filesBefore) << "no log or index file is made beside it";
            ::chmod(here.path().c_str(), 0700);
            ::chmod(db.c_str(), 0600);
            ASSERT_TRUE(Prefs::Open(db));
            EXPECT_TRUE(Prefs::CanSave()) << "made writable again, it saves again";
        }
        Prefs::Close();
    }
}

TEST_F(PlayerPrefsTest, TheRescueKeepsALongValueSpreadOverSeveralPages) {
    std::string handbook;
    // More than 20000 bytes cannot fit in one page of 4096, so SQLite chains the value over
    // several. The numbered entries differ, for example "fish3":21, so a lost or misplaced piece
    // would change the text.
    for (int i = 0; handbook.size() < 20000; ++i) handbook += "\"fish" + std::to_string(i) + "\":" + std::to_string(i * 7) + ",";
    ASSERT_TRUE(Prefs::Open(Db()));
    Prefs::SetInt("Money", 4321);
    Prefs::SetString("fishKillCountDic", handbook);
    for (int i = 0; i < 200; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
    Prefs::Close();
    // The long value was written before the 200 keys, so the missing byte at the end of the file
    // is not part of it.
    fs::resize_file(Db(), fs::file_size(Db()) - 1);

    eng::LogCapture log;
    ASSERT_TRUE(Prefs::Open(Db()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "rows that could be read"));
    EXPECT_EQ(Prefs::GetString("fishKillCountDic"), handbook);
    EXPECT_EQ(Prefs::GetInt("Money"), 4321);
}

TEST_F(PlayerPrefsTest, TheRescueKeepsEveryRowOnAnIntactPageAndCountsEachKeyOnce) {
    constexpr int kRows = 310;
    constexpr size_t kPage = 4096;
    const std::string value(100, 'v');
    auto key = [](int i) {
        char name[16];
        // Three digits give the keys equal length, such as Row007, so none is the beginning of
        // another and each search below can have a single match.
        std::snprintf(name, sizeof name, "Row%03d", i);
        return std::string(name);
    };
    const std::string pristine = dir / "pristine.sqlite3";
    ASSERT_TRUE(Prefs::Open(pristine));
    {
        Prefs::Batch all;
        for (int i = 0; i < kRows; ++i) Prefs::SetString(key(i), value);
    }
    Prefs::Close();
    const std::string bytes = ReadFile(pristine);
    ASSERT_EQ(bytes.size() % kPage, 0u);

    // Where each row sits in the file: its key, its kind (3, text) and its value, in one run.
    std::vector<size_t> cellAt;
    for (int i = 0; i < kRows; ++i) {
        const std::string cell = key(i) + '\x03' + value;
        const size_t at = bytes.find(cell);
        ASSERT_NE(at, std::string::npos) << key(i);
        // A second match would leave it open which offset is the row's real place, and the
        // expected losses are worked out from these offsets.
        ASSERT_EQ(bytes.find(cell, at + 1), std::string::npos) << key(i);
        cellAt.push_back(at);
    }
    // A row can be read when its page's header and its own bytes are as they were.
    auto readable = [&](const std::string& damaged, int i) {
        const size_t page = cellAt[i] / kPage * kPage;
        const size_t length = key(i).size() + 1 + value.size();
        // The size is tested first, since compare throws when its start lies beyond the end of a
        // shortened file. The 8 bytes are the header of a table's leaf page, without which its
        // rows cannot be located. A row at offset 9000 belongs to the page starting at 8192.
        return damaged.size() >= cellAt[i] + length && damaged.compare(page, 8, bytes, page, 8) == 0 &&
               damaged.compare(cellAt[i], length, bytes, cellAt[i], length) == 0;
    };

    struct Case {
        std::string name;
        std::string damaged;
    };
    std::vector<Case> cases;
    // Starts at 2 because page 1 holds the file header and the schema. Index pages are zeroed in
    // their turn too, and then no row is expected to be lost.
    for (size_t page = 2; page <= bytes.size() / kPage; ++page) {
        std::string zeroed = bytes;
        std::fill_n(zeroed.begin() + static_cast<long>((page - 1) * kPage), kPage, '\0');
        cases.push_back({"page " + std::to_string(page) + " zeroed", zeroed});
    }
    {
        const int root = IndexRootPage(pristine);
        ASSERT_GT(root, 1);
        std::string index = bytes;
        std::fill_n(index.begin() + static_cast<long>((root - 1) * kPage), 16, '\xff');
        cases.push_back({"index root page damaged", index});
    }
    // The two cuts lie half a page apart, so one falls on a page boundary and the other inside a
    // page, whether the page count is even or odd: 10 pages give 5 and 5.5, 11 give 5.5 and 6.
    cases.push_back({"cut in half", bytes.substr(0, bytes.size() / 2)});
    cases.push_back({"cut in half within a page", bytes.substr(0, bytes.size() / 2 + kPage / 2)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string db = here / "prefs.sqlite3";
        WriteFile(db, c.damaged);
        std::vector<std::string> lost, expectedLost;
        for (int i = 0; i < kRows; ++i) {
            // The expected losses come from comparing bytes, without asking the store, so they are
            // an independent measure of what the rescue should manage.
            if (!readable(c.damaged, i)) expectedLost.push_back(key(i));
        }
        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        for (int i = 0; i < kRows; ++i) {
            // The whole value is compared, so a row that comes back garbled counts as lost.
            if (Prefs::GetString(key(i), "lost") != value) lost.push_back(key(i));
        }
        // Equality works both ways: losing a readable row fails, and so does returning one whose
        // bytes were destroyed.
        EXPECT_EQ(lost, expectedLost);
        // With 12 rows lost the log must say 298. A rescue that counted a key again on meeting it
        // a second time would report a higher number.
        const std::string kept = std::to_string(kRows - expectedLost.size());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the " + kept + " rows that could be read")) << "each key counted once";
        Prefs::Close();
    }
}

}  // namespace
