#pragma once
// A key lying in the sea (an object tagged "Key" with a trigger collider). The hook touching it
// opens it for good: the open state is kept in the preference store under "Key" + id, and the
// door that lists the key is asked to open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/HookKey.h"

class SaveSystem;

namespace GameLogic::Components::Door {

class DoorController;

class Key : public HookKey {
public:
    int id = 0;
    eng::Ref<eng::GameObject> ActiveSprite;    // shown while the key is closed
    eng::Ref<eng::GameObject> DeactiveSprite;  // shown while the key is open
    eng::Ref<DoorController> doorController;   // set by the door that lists this key

    bool IsOpen() const { return isOpen; }
    // The preference key of a key id: "Key" followed by the id in decimal.
    static std::string PrefsKey(int keyId);

    // Called by the hook when it touches the key; touching an open key does it all again.
    void UseKey() override;
    void Init(DoorController* door);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void ShowState();

    bool isOpen = false;
    SaveSystem* saveSystem = nullptr;  // the container's, which outlives every scene
};

}  // namespace GameLogic::Components::Door
