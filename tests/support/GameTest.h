#pragma once
// The base of every game and whole-game test fixture. The game session is reset before any
// member of the deriving fixture is made, again when the test ends (TearDown, while the
// fixture and its engine context are still whole, so nothing of the session calls into a
// fixture that is being taken apart), and once more after the fixture's last member is gone
// (for whatever its engine's teardown built anew). Nothing a test leaves behind reaches
// another, whatever the order. Each test also starts from the same random draws, with an
// empty preference store in memory (closed when the test ends, as the session is reset), and
// may ask for a directory of its own. The fixture holds its own engine context; a fixture's
// TearDown calls its base's.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/SessionReset.h"
#include "game/wiring/GameSession.h"

class GameTest : public ::testing::Test {
protected:
    // The seed of a headless run of the program, and of the test main.
    static constexpr uint64_t kSeed = 20270101u;

    ~GameTest() override {
        if (!tornDown_) ADD_FAILURE() << "a fixture's TearDown did not call its base's";
    }

    void TearDown() override {
        GameSession::Reset();
        if (SessionReset::CountHeld() != 0) ADD_FAILURE() << "a scene singleton survived the session's reset";
        eng::PlayerPrefs::Close();  // what is written from here on goes to a store in memory
        tornDown_ = true;
    }

    // A directory of this test's own, removed at the end of the test.
    std::filesystem::path TempDir() { return tempDir_.Get(); }

private:
    class OwnDirectory {
    public:
        OwnDirectory() = default;
        OwnDirectory(const OwnDirectory&) = delete;
        OwnDirectory& operator=(const OwnDirectory&) = delete;
        ~OwnDirectory() {
            std::error_code ec;
            if (!path_.empty()) std::filesystem::remove_all(path_, ec);
        }
        const std::filesystem::path& Get() {
            if (path_.empty()) {
                static std::atomic<int> counter{0};
                path_ = std::filesystem::temp_directory_path() /
                        ("fb_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
                std::filesystem::create_directories(path_);
            }
            return path_;
        }

    private:
        std::filesystem::path path_;
    };

    class FreshSession {
    public:
        FreshSession() {
            GameSession::Reset();
            eng::Random::InitState(kSeed);
            eng::PlayerPrefs::Open(":memory:");
        }
        FreshSession(const FreshSession&) = delete;
        FreshSession& operator=(const FreshSession&) = delete;
        ~FreshSession() {
            GameSession::Reset();
            eng::PlayerPrefs::Close();
        }
    };

    // Members go in reverse order: the session is reset and the store closed before the
    // directory that may hold the store's file is removed.
    OwnDirectory tempDir_;
    FreshSession session_;
    bool tornDown_ = false;
};
