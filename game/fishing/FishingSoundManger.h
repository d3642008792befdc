#pragma once
// Hooks for reel sounds on the launcher's state entries. The station has no reel sounds yet,
// so the three handlers are left empty.
#include "engine/arch/Events.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HookLauncher;

class FishingSoundManger : public eng::Component {
public:
    eng::Ref<HookLauncher> hookLauncher;  // found at the first frame

    void PlayReelIn() {}
    void stopSounds() {}
    void PlayRetractSound() {}

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::arch::UnRegisterHandle onFiring;
    eng::arch::UnRegisterHandle onIdle;
    eng::arch::UnRegisterHandle onRetract;
};
