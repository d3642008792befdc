/*
 * Runs one whole session: it seeds the random generator, opens the saved preferences, loads
 * build-list scene 0, runs a set number of frames and saves at the end.
 */
#include "game/content/GameBoot.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/Scenes.h"
#include "game/core/GameArchitecture.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"

namespace GameBoot {

const char* Version() { return "0.1.0"; }

int Run(const Settings& settings) {
    // Headless runs are repeatable; a played game gets a fresh sea every time.
    eng::Random::InitState(settings.headless ? 20270101u : static_cast<uint64_t>(std::time(nullptr)));
    // Failure does not stop the run: it is logged and the game goes on.
    if (!eng::PlayerPrefs::Open(eng::PlayerPrefs::DefaultPath(settings.dataDir)))
        eng::Log::Error("Progress will not be saved in this run");

    eng::Engine engine;
    auto* arch = GameArchitecture::Interface();
    eng::Log::Info("Progress: money {}, fish capacity {}", arch->GetModel<MoneyModel>()->Money.Value(),
                   arch->GetModel<InventoryModel>()->capability.Value());
    Scenes::RegisterBuildList();
    eng::SceneManager::LoadScene(0);
    engine.LoadPendingScene();

    // A negative count means the default: -1 gives 600 frames, while 0 stays 0 and goes straight
    // to the save.
    int frames = settings.frames < 0 ? 600 : settings.frames;
    engine.RunFrames(frames);
    eng::PlayerPrefs::Save();
    return 0;
}

}  // namespace GameBoot
