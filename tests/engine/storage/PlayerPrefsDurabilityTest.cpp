/*
 * Kills a writing and a repairing process with SIGKILL and checks what the store file holds
 * afterwards. The first test spawns a writer on a pipe, reads the numbers it acknowledges, kills
 * it and reopens the same database, so the value found in one round is the starting point of the
 * next. The second runs a repair tool on a fresh copy of one damaged file, letting it get one step
 * further on each pass until it finishes. Both look at the file through a separate SQLite
 * connection as well as through the store.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/StorageTestSupport.h"

extern char** environ;

namespace {

using namespace storage_test;
using Clock = std::chrono::steady_clock;
namespace Prefs = eng::PlayerPrefs;

// Appends what fd has until a full line is in out or the deadline passes.
void ReadFirstLine(int fd, std::string& out, Clock::time_point deadline) {
    // Polling in slices of 10 ms lets the deadline be checked even while the writer prints
    // nothing. A read may bring more than one line, and the surplus stays in out for the caller.
    while (out.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd p {fd, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero is the end of the pipe: the writer is gone and no line will come, so waiting for
        // the deadline is pointless.
        if (n <= 0) return;
        out.append(buffer, static_cast<size_t>(n));
    }
}

void ReadToEnd(int fd, std::string& out) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
}

// Values on complete lines only: the kill may cut the last one short.
std::vector<int> Acknowledged(const std::string& out) {
    std::vector<int> values;
    // With "8\n9\n1" the last newline is the one after 9, so 8 and 9 count and the 1, perhaps the
    // start of 10, is dropped.
    const size_t end = out.rfind('\n');
    if (end == std::string::npos) return values;
    std::istringstream lines(out.substr(0, end));
    for (std::string line; std::getline(lines, line);) values.push_back(std::stoi(line));
    return values;
}

std::string IntegrityCheck(const std::string& db) {
    sqlite3* raw = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
            answer = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                       : sqlite3_errmsg(raw);
        }
        sqlite3_finalize(stmt);
    }
    // sqlite3_open_v2 can hand back a handle even when it fails, so the close stands outside the
    // check; closing null does nothing.
    sqlite3_close(raw);
    return answer;
}

TEST(PlayerPrefsDurability, AcknowledgedWritesSurviveSigkill) {
    const std::string tool = FB_TEST_BINARY_DIR "/tests/prefs_writer";
    ASSERT_EQ(::access(tool.c_str(), X_OK), 0) << tool << " is missing; it is built with engine_tests";
    TempDir dir;
    const std::string db = dir / "prefs.sqlite3";
    std::mt19937 rng(20270101);
    int stored = 0;  // what the store held after the previous kill
    int acknowledgedTotal = 0;

    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        // Close-on-exec keeps the writer from inheriting the pipe's two descriptors; the copy that
        // dup2 makes on its stdout stays open. The parent closes its own write end after the
        // spawn, or ReadToEnd would wait forever for the end of the pipe.
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // argv wants writable characters, so the strings are copied and the copies must outlive
        // the spawn call.
        std::string toolArg = tool, dbArg = db;
        char* argv[] = {toolArg.data(), dbArg.data(), nullptr};
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        ASSERT_EQ(spawned, 0);

        // Most rounds let the writer get going so the kill lands among its writes; every
        // fourth kills it while it starts and opens the store.
        std::string out;
        int delayMs;
        if (round % 4 == 0) {
            delayMs = std::uniform_int_distribution<int>(0, 20)(rng);
        } else {
            ReadFirstLine(fds[0], out, Clock::now() + std::chrono::seconds(5));
            delayMs = std::uniform_int_distribution<int>(2, 50)(rng);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The writer has been reaped, so nothing more can arrive; this collects the lines it
        // printed between the first read and the kill.
        ReadToEnd(fds[0], out);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        const std::vector<int> acked = Acknowledged(out);
        if (!acked.empty()) {
            EXPECT_EQ(acked.front(), stored + 1) << "the writer did not continue from the store";
        }
        // If the store held 7 and the writer acknowledged 8, 9 and 10, the floor is 10 and the
        // store may hold 10 or 11. Without an acknowledgement the floor stays at 7.
        const int floor = acked.empty() ? stored : acked.back();
        acknowledgedTotal += static_cast<int>(acked.size());

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        stored = Prefs::GetInt("Money");
        EXPECT_EQ(IntegrityCheck(db), "ok");
        Prefs::Close();
        for (const eng::LogLine& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        EXPECT_GE(stored, floor);
        EXPECT_LE(stored, floor + 1);  // at most the write in flight when the kill came
        // The next round builds on stored, so after a failure the later rounds would only repeat
        // it.
        if (HasFailure()) break;
    }
    // Guards against a run in which the kills all came before the first acknowledgement, which
    // would prove nothing about lost writes.
    EXPECT_GT(acknowledgedTotal, 0);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

// What a store file holds, read on a connection of its own: the number of rows and "Money";
// -1 for both when it cannot be read as a store.
std::pair<int, int> RowsAndMoney(const std::string& db) {
    sqlite3* raw = nullptr;
    std::pair<int, int> found {-1, -1};
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // Without a "Money" row the subquery gives NULL, which reads as 0; a file without a prefs
        // table fails to prepare and leaves -1 for both.
        const char* sql = "SELECT count(*), (SELECT ival FROM prefs WHERE key = 'Money') FROM prefs";
        if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            found = {sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)};
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(raw);
    return found;
}

TEST(PlayerPrefsDurability, ARepairKilledAtAnyStepKeepsTheOldRowsOrAllRescuedOnes) {
    const std::string tool = FB_TEST_BINARY_DIR "/tests/repair_writer";
    ASSERT_EQ(::access(tool.c_str(), X_OK), 0) << tool << " is missing; it is built with engine_tests";
    TempDir dir;
    const std::string damaged = dir / "damaged.sqlite3";
    ASSERT_TRUE(Prefs::Open(damaged));
    {
        // One batch commits the 201 rows together; the braces end it before Close.
        Prefs::Batch many;
        Prefs::SetInt("Money", 4321);
        for (int i = 0; i < 200; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
    }
    Prefs::Close();
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) - 1);
    const std::string damagedBytes = ReadFile(damaged);
    // What an undisturbed repair rescues: all but the row whose last byte was cut off.
    const std::string reference = dir / "reference.sqlite3";
    WriteFile(reference, damagedBytes);
    ASSERT_TRUE(Prefs::Open(reference));
    Prefs::Close();
    const std::pair<int, int> rescued = RowsAndMoney(reference);
    // Of 201 rows written 200 are left, and "Money" is among them, so a later difference comes
    // from the kill and not from the damage.
    ASSERT_EQ(rescued, std::make_pair(200, 4321));

    int kills = 0;
    bool finished = false;
    // Each pass starts from the same damaged bytes and kills one step later. The loop ends at the
    // first killAt the tool outruns, and the limit of 1000 stops a repair that would not end.
    for (long long killAt = 1; killAt < 1000 && !finished; ++killAt) {
        SCOPED_TRACE("killed before step " + std::to_string(killAt));
        TempDir round;
        const std::string db = round / "prefs.sqlite3";
        WriteFile(db, damagedBytes);
        const int status = RunToolKilledAt(tool, db, killAt);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            finished = true;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            ++kills;
        }
        // Left behind: the damaged file untouched, or the store with every rescued row.
        const bool untouched = ReadFile(db) == damagedBytes;
        if (!untouched) {
            EXPECT_EQ(RowsAndMoney(db), rescued);
        }

        // The next start ends with every rescued row, and says what it did.
        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("Money", 100), 4321);
        Prefs::Close();
        EXPECT_EQ(RowsAndMoney(db), rescued);
        // When the killed run had already put the repaired store in place, this open finds nothing
        // wrong, so an error is demanded only if the damaged file was still there.
        if (untouched) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, db));
        }
        // And the damaged file is kept, unchanged, under a name of its own.
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(round.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                // The comparison adds 0 or 1, so a copy whose bytes differ is not counted.
                copies += ReadFile(entry.path()) == damagedBytes;
            }
            EXPECT_EQ(name.find(".repair"), std::string::npos) << name << " is left behind";
        }
        EXPECT_EQ(copies, 1);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(finished);
    // A tool that finished at once would pass the checks above without having been interrupted at
    // several points.
    EXPECT_GT(kills, 5);
}

}  // namespace
