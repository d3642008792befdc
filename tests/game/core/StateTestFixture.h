#pragma once
// A fresh world for game-state tests: a new engine, an empty preference store in memory, no
// container yet, nothing played. The container is built on the test's first use.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AudioManager.h"
#include "game/core/GameArchitecture.h"

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlayerPrefs::Open(":memory:");
        GameArchitecture::ResetForTests();
        eng::Audio::ClearPlayed();
    }
    void TearDown() override {
        GameArchitecture::ResetForTests();
        eng::PlayerPrefs::Close();
        eng::Resources::SetRoot("");
        std::error_code ec;
        if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ec);
    }

    GameArchitecture* Arch() { return GameArchitecture::Interface(); }
    template <class M>
    M* Model() {
        return Arch()->GetModel<M>();
    }

    // A directory of this test's own, removed at the end of the test.
    std::filesystem::path TempDir() {
        if (tempDir_.empty()) {
            static std::atomic<int> counter{0};
            tempDir_ = std::filesystem::temp_directory_path() /
                       ("fb_state_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
            std::filesystem::create_directories(tempDir_);
        }
        return tempDir_;
    }

    // The program quits and starts again on the same store file.
    void Relaunch(const std::string& prefsPath) {
        GameArchitecture::ResetForTests();
        eng::PlayerPrefs::Close();
        eng::PlayerPrefs::Open(prefsPath);
    }

    // A sound-effect player as the scenes make it: one object, effect and loop channel.
    AudioManager* MakeAudioManager(const std::string& name = "AudioManager") {
        engine.SuspendWakes();
        eng::GameObject* go = eng::GameObject::Create(name);
        auto* audio = go->AddComponent<AudioManager>();
        audio->Sound2 = go->AddComponent<eng::AudioSource>();
        audio->LoopSound = go->AddComponent<eng::AudioSource>();
        engine.ResumeWakes();
        return audio;
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : eng::Audio::played()) names.push_back(p.clip);
        return names;
    }

    eng::Engine engine;
    eng::LogCapture log;

private:
    std::filesystem::path tempDir_;
};
