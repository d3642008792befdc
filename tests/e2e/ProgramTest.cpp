// The program itself: options, headless frames, and progress kept in the data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "support/GameTest.h"
#include "support/ProgramRun.h"

namespace {

// Runs the program as a whole through RunProgram and judges it by exit code and output. Each test
// gets its own temporary directory, removed with its contents afterwards, so stored progress
// passes between the runs of one test but not between tests.
class ProgramTest : public GameTest {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/fb-program-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        GameTest::TearDown();
    }
    std::string dir;
};
}  // namespace

TEST_F(ProgramTest, OptionsTable) {
    struct Case {
        const char* args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--help", 0, "Usage: fishing-boat"},
        {"--version", 0, "fishing-boat "},
        {"--frobnicate", 2, "Usage: fishing-boat"},
        {"--frames", 2, "--frames needs"},
        {"--frames -3", 2, "--frames needs"},
        {"--frames 12x", 2, "--frames needs"},
        {"--size 10", 2, "--size needs"},
        {"--kit-settings", 2, "--kit-settings needs"},
    };
    for (const Case& c : cases) {
        ProgramRun r = RunProgram(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        // Only a part of the output has to match, so "fishing-boat " accepts whatever version
        // follows it.
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
}

TEST_F(ProgramTest, HeadlessRunKeepsProgressInTheDataDirectory) {
    ProgramRun first = RunProgram("--headless --frames 60 --data-dir " + dir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::string db = dir + "/prefs.sqlite3";
    struct stat st {};
    ASSERT_EQ(stat(db.c_str(), &st), 0);
    // The mask drops the file type bits, so a regular file's 0100600 compares as 0600: read and
    // write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(first.output.find("Progress: money 100, fish capacity 10"), std::string::npos) << first.output;

    // What a game session stored is there for the next run.
    ASSERT_TRUE(eng::PlayerPrefs::Open(db));
    eng::PlayerPrefs::SetInt("Money", 321);
    eng::PlayerPrefs::SetInt("capability", 12);
    eng::PlayerPrefs::Close();

    ProgramRun second = RunProgram("--headless --frames 60 --data-dir " + dir);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Both values differ from the first run's 100 and 10, so falling back to the defaults cannot
    // pass.
    EXPECT_NE(second.output.find("Progress: money 321, fish capacity 12"), std::string::npos) << second.output;
}
