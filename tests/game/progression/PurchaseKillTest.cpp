// A kill at any moment of a purchase leaves all of it in the save or none of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace Prefs = eng::PlayerPrefs;

// Runs the shopping session on db, killed before its write number killAt; the wait status.
int RunShopper(const std::string& db, long long killAt) {
    std::string tool = FB_TEST_BINARY_DIR "/tests/purchase_writer", dbArg = db, killArg = std::to_string(killAt);
    char* argv[] = {tool.data(), dbArg.data(), killArg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(PurchaseKill, EveryKillLeavesEachPurchaseWholeOrNotAtAll) {
    const std::string tool = FB_TEST_BINARY_DIR "/tests/purchase_writer";
    ASSERT_EQ(::access(tool.c_str(), X_OK), 0) << tool << " is missing; it is built with game_tests";
    const fs::path dir = fs::temp_directory_path() / ("fb_purchase_kill_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string start = (dir / "start.sqlite3").string();
    ASSERT_TRUE(Prefs::Open(start));
    Prefs::SetInt("Money", 10000);
    Prefs::Close();

    int kills = 0;
    bool finished = false;
    for (long long killAt = 1; killAt < 2000 && !finished; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const fs::path round = dir / std::to_string(killAt);
        fs::create_directories(round);
        const std::string db = (round / "prefs.sqlite3").string();
        fs::copy_file(start, db);

        const int status = RunShopper(db, killAt);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            finished = true;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            ++kills;
        }

        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        const int ship = Prefs::GetInt("currentShipUpgradeIndex", 0);
        const int knife = Prefs::GetInt("currentKnifeUpgradeIndex", 0);
        const int skins = Prefs::GetInt("skin_0", 0) + Prefs::GetInt("skin_1", 0);
        EXPECT_EQ(Prefs::GetInt("Money", 100), 10000 - 100 * ship - 99 * knife - 50 * skins)
            << ship << " ship and " << knife << " knife levels, " << skins << " skins";
        EXPECT_EQ(Prefs::GetInt("capability", 10), 10 + ship);
        EXPECT_EQ(Prefs::HasKey("fishKillCountDic"), Prefs::HasKey("boxStatusDic"));
        if (finished) {
            EXPECT_EQ(ship, 2);
            EXPECT_EQ(knife, 2);
            EXPECT_EQ(skins, 2);
        }
        Prefs::Close();
        for (const eng::LogLine& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        if (HasFailure()) break;
    }
    EXPECT_TRUE(finished) << "the session never ran to its end";
    EXPECT_GT(kills, 20);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
