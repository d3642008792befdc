/*
 * Puts the settings, host bridge and HTTP client in place before the first scene loads, so code
 * run by that load already finds them.
 */
#include "game/content/GameStart.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpService.h"
#include "game/content/Scenes.h"
#include "game/platform/host/DesktopHost.h"

namespace GameStart {

void Boot(const KitSettings& kit, std::unique_ptr<eng::HttpClient> http) {
    KitSettings::SetCurrent(kit);
    // With a bridge already installed, kit.hostMode and kit.launchCommands are not read here.
    if (!eng::Host::bridge())
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>(kit.hostMode, kit.launchCommands));
    if (http) eng::Engine::Get().Service<eng::HttpService>().SetClient(std::move(http));
    Scenes::RegisterBuildList();
    eng::SceneManager::LoadScene(0);
    eng::Engine::Get().LoadPendingScene();
}

}  // namespace GameStart
