#pragma once
// Boots the game as the program does, from the build list's first scene, and runs frames
// until the start scene has handed over to "Hub World".
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "game/content/Scenes.h"

// True once "Hub World" is the active scene (it takes the start scene one frame).
// The host is the desktop one, granting every rewarded advertisement, unless the test set one.
inline bool BootToHub(eng::Engine& engine) {
    if (!eng::Host::bridge()) eng::Host::SetBridge(std::make_unique<eng::DesktopHost>());
    Scenes::RegisterBuildList();
    eng::SceneManager::LoadScene(0);
    engine.LoadPendingScene();
    for (int i = 0; i < 5 && eng::SceneManager::GetActiveScene().name() != Scenes::kHub; ++i) engine.Step();
    return eng::SceneManager::GetActiveScene().name() == Scenes::kHub;
}
