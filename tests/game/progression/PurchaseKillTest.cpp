// A kill at any moment of a purchase leaves all of it in the save or none of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace Prefs = eng::PlayerPrefs;

TEST(PurchaseKill, EveryKillLeavesEachPurchaseWholeOrNotAtAll) {
    // The tool is a separate program because the kill has to end a whole process in the middle of
    // its writes; this test only reads the store it leaves.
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
    // Each round dies one write later than the one before, so the rounds cover successive moments
    // of the session. The first clean exit ends the loop after its checks, and the bound of 2000
    // stops a session that never gets there.
    for (long long killAt = 1; killAt < 2000 && !finished; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const fs::path round = dir / std::to_string(killAt);
        fs::create_directories(round);
        const std::string db = (round / "prefs.sqlite3").string();
        // Every round gets its own copy of the closed start store, so purchases left by an earlier
        // kill cannot count in a later one.
        fs::copy_file(start, db);

        const int status = storage_test::RunToolKilledAt(tool, db, killAt);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            finished = true;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            ++kills;
        }

        // The capture starts before the store is opened, so an error logged while opening what a
        // kill left behind fails the round too.
        eng::LogCapture log;
        ASSERT_TRUE(Prefs::Open(db));
        const int ship = Prefs::GetInt("currentShipUpgradeIndex", 0);
        const int knife = Prefs::GetInt("currentKnifeUpgradeIndex", 0);
        const int skins = Prefs::GetInt("skin_0", 0) + Prefs::GetInt("skin_1", 0);
        // The balance has to agree with the counters beside it: one ship and one knife level leave
        // 10000 - 100 - 99 = 9801. Money saved without its counter, or the reverse, breaks the
        // sum.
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
    // Without this floor a session that ended almost at once would pass with hardly any moment
    // tested.
    EXPECT_GT(kills, 20);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
