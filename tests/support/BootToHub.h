#pragma once
// Boots the game as the program does, from the build list's first scene, and runs frames
// until the start scene has handed over to "Hub World".
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HttpClient.h"
#include "game/content/GameStart.h"
#include "game/content/Scenes.h"
#include "game/platform/settings/KitSettings.h"

// True once "Hub World" is the active scene (it takes the start scene one frame). The kit
// settings are the current ones unless given; the host is the desktop one they describe
// unless the test installed one; the HTTP client is the one installed unless given.
inline bool BootToHub(eng::Engine& engine, const KitSettings& kit = KitSettings::Current(),
                      std::unique_ptr<eng::HttpClient> http = nullptr) {
    GameStart::Boot(KitSettings(kit), std::move(http));
    for (int i = 0; i < 5 && eng::SceneManager::GetActiveScene().name() != Scenes::kHub; ++i) engine.Step();
    return eng::SceneManager::GetActiveScene().name() == Scenes::kHub;
}
