/*
 * Registers a handler for each of the launcher's three state entries and removes them on
 * destruction.
 */
#include "game/fishing/FishingSoundManger.h"

#include "engine/core/GameObject.h"
#include "game/fishing/HookLauncher.h"

void FishingSoundManger::Start() {
    eng::Transform* parent = transform()->parent();
    hookLauncher = parent ? parent->gameObject()->GetComponentInChildren<HookLauncher>(true) : nullptr;
    HookLauncher* launcher = hookLauncher.Get();
    // Without a parent or a launcher below it, nothing is registered and the handles keep their
    // default state, in which OnDestroy still calls UnRegister on them.
    if (!launcher) return;
    eng::Ref<FishingSoundManger> self = this;
    onFiring = launcher->enterFiringStateEvent.Register([self] {
        if (self) self->PlayReelIn();
    });
    onIdle = launcher->enterIdleStateEvent.Register([self] {
        if (self) self->stopSounds();
    });
    onRetract = launcher->enterRetractStateEvent.Register([self] {
        if (self) self->PlayRetractSound();
    });
}

void FishingSoundManger::OnDestroy() {
    onFiring.UnRegister();
    onIdle.UnRegister();
    onRetract.UnRegister();
}
