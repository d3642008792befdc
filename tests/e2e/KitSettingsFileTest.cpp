// The program started with a settings file it cannot use: a device, a FIFO with no writer, a
// file far too large. Each is refused at once with an error that says why, and the game
// starts on the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>

#include "support/GameTest.h"
#include "support/ProgramRun.h"

namespace {

class KitSettingsFile : public GameTest {};

TEST_F(KitSettingsFile, AFileThatCannotBeUsedIsRefusedAndTheGameStartsOnTheDefaults) {
    const std::string dir = TempDir().string();
    const std::string fifo = dir + "/fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir + "/huge.json";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "{\"hostMode\": \"fail\", \"x\": \"" << std::string(3 * 1024 * 1024, 'a') << "\"}";
    }
    struct Case {
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero cannot be read: it is not a regular file; the defaults are used"},
        {fifo, "cannot be read: it is not a regular file; the defaults are used"},
        {huge, "cannot be read: it is larger than the limit of 1 MiB; the defaults are used"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        // Under timeout: a start that waits on the file fails the case instead of the run.
        const ProgramRun r = RunProgram("--headless --frames 5 --data-dir " + dir + " --kit-settings " + c.file,
                                        "timeout 20 ");
        EXPECT_EQ(r.exitCode, 0) << c.file << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << c.file;
        // On the defaults the desktop host grants: it was not set to fail every call.
        EXPECT_NE(r.output.find("Desktop host: GetAppType()"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("set to fail"), std::string::npos) << r.output;
    }
}

}  // namespace
