#pragma once
// Boots to "Hub World" and presses the title menu's start button: the HUD of the hub, shown,
// or none when the boot or the HUD failed.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/world/MainMenu.h"
#include "support/BootToHub.h"

inline UIInGameButton* StartInHub(eng::Engine& engine) {
    if (!BootToHub(engine)) return nullptr;
    engine.Step();
    if (!MainMenu::Instance) return nullptr;
    MainMenu::Instance->StartGameBtn->Click();
    engine.Step();
    return eng::FindObjectOfType<UIInGameButton>();
}
