#pragma once
// Follows the launcher for the sea's ambient sound: above water while the hook is home, under
// water while it sinks. There is no ambient sound yet, so both answers do nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HookLauncher;

class OceanAmbientSound : public eng::Component {
public:
    eng::Ref<::HookLauncher> HookLauncher;

    void Start() override;
    void Update() override;

    void playAbovewater() {}
    void playUnderwater() {}

private:
    // Finds the launcher among the children of the boat tagged "PlayerBoat" and follows it.
    void Acquire();
};
