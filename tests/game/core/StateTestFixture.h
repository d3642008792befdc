#pragma once
// A fresh world for game-state tests: a new engine, an empty preference store in memory, no
// container yet, nothing played. The container is built on the test's first use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AudioManager.h"
#include "game/core/GameArchitecture.h"
#include "support/GameTest.h"

class StateTest : public GameTest {
protected:
    GameArchitecture* Arch() { return GameArchitecture::Interface(); }
    template <class M>
    M* Model() {
        return Arch()->GetModel<M>();
    }

    // The program quits and starts again on the same store file: the models are made again
    // from what the store holds (the scene stays as it is).
    void Relaunch(const std::string& prefsPath) {
        GameArchitecture::ResetInstance();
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
};
