/*
 * Keeps a key's open flag, its two sprites and its saved preference in step: Awake restores the
 * flag, and UseKey sets it, stores it and then asks the door to open.
 */
#include "game/world/Key.h"

#include "game/core/GameArchitecture.h"
#include "game/core/SaveSystem.h"
#include "game/world/DoorController.h"

namespace GameLogic::Components::Door {

std::string Key::PrefsKey(int keyId) { return "Key" + std::to_string(keyId); }

void Key::Awake() {
    saveSystem = GameArchitecture::Interface()->GetSystem<SaveSystem>();
    if (saveSystem && saveSystem->GetInt(PrefsKey(id), 0) == 1) isOpen = true;
    ShowState();
}

void Key::UseKey() {
    isOpen = true;
    ShowState();
    // Awake may have found no save system, so it is looked up again; without one the key still
    // opens but nothing is stored.
    if (!saveSystem) saveSystem = GameArchitecture::Interface()->GetSystem<SaveSystem>();
    if (saveSystem) saveSystem->SetInt(PrefsKey(id), 1);
    if (DoorController* door = doorController.Get()) door->TryOpenDoor();
}

void Key::Init(DoorController* door) { doorController = door; }

void Key::ShowState() {
    if (eng::GameObject* closed = ActiveSprite.Get()) closed->SetActive(!isOpen);
    if (eng::GameObject* open = DeactiveSprite.Get()) open->SetActive(isOpen);
}

}  // namespace GameLogic::Components::Door
