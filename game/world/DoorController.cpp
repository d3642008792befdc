/*
 * Awake hands the door to its keys; Start then makes the first check. TryOpenDoor works everything
 * out afresh from the keys' present state, so it can be called again whenever a key changes.
 */
#include "game/world/DoorController.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/world/Key.h"

namespace GameLogic::Components::Door {

void DoorController::Awake() {
    if (!keys) return;
    for (const eng::Ref<Key>& key : *keys)
        if (key) key->Init(this);
}

void DoorController::Start() { TryOpenDoor(); }

bool DoorController::TryOpenDoor() {
    const bool open = AllKeysOpen();
    // Refreshed whatever the result, so the lights also follow a check that leaves the door shut.
    RefreshLights();
    eng::Log::Info("尝试开门,结果:{0}", open ? "True" : "False");
    if (open) OpenDoor();
    return open;
}

void DoorController::OpenDoor() { eng::Tweens::ScaleX(transform(), 0.0f, kOpenSeconds); }

// A listed key that is gone cannot be shown open, so the door stays shut.
bool DoorController::AllKeysOpen() const {
    if (!keys) return false;
    for (const eng::Ref<Key>& key : *keys)
        if (!key || !key->IsOpen()) return false;
    return true;
}

void DoorController::RefreshLights() {
    int closed = 0;
    if (keys) {
        for (size_t i = 0; i < keys->size(); ++i) {
            const Key* key = (*keys)[i].Get();
            if (!key) {
                eng::Log::Error("异常：key {} of door {} is missing", i, gameObject()->name());
                ++closed;
            } else if (!key->IsOpen()) {
                ++closed;
            }
        }
    }
    for (size_t i = 0; i < lights.size(); ++i) {
        eng::GameObject* light = lights[i].Get();
        if (!light) {
            eng::Log::Error("异常：light {} of door {} is missing", i, gameObject()->name());
            continue;
        }
        // With two keys closed and three lights, lights 0 and 1 are on and light 2 is off; closed
        // keys beyond the number of lights do not show.
        light->SetActive(static_cast<int>(i) < closed);
    }
}

}  // namespace GameLogic::Components::Door
