#pragma once
// One collider of a multi-part fish. Its own health never changes: every hit goes to the
// controller, so a part never dies by itself and goes with the fish.
#include "engine/core/Object.h"
#include "game/fishing/Health.h"

class FishHealthController;

class FishPartHealth : public Health {
public:
    // Set by the controller when it wakes.
    eng::Ref<FishHealthController> fishHealthController;

    void Init(FishHealthController* controller);
    void dealDamage(float healthValue) override;
};
