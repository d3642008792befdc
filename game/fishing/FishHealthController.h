#pragma once
// The health of a fish made of several colliders: its parts pass their hits on to it.
#include <vector>

#include "engine/core/Object.h"
#include "game/fishing/FishHealth.h"

class FishPartHealth;

class FishHealthController : public FishHealth {
public:
    std::vector<eng::Ref<FishPartHealth>> partHealths;  // template data

    void Awake() override;
};
