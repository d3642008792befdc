#include "game/content/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace GameBoot {

const char* Version() { return "0.1.0"; }

int Run(const Settings& settings) {
    eng::Engine engine;
    eng::SceneManager::AddToBuild("Start", [] {});
    eng::SceneManager::LoadScene(0);
    engine.LoadPendingScene();
    int frames = settings.frames < 0 ? 60 : settings.frames;
    engine.RunFrames(frames);
    return 0;
}

}  // namespace GameBoot
