#pragma once
// Sits in the hub: once the hub runs, the kit's loading overlay and its on-screen log canvas
// are hidden.
#include "engine/core/Component.h"

class GameScene : public eng::Component {
public:
    void Start() override;
    bool WantsUpdates() const override { return false; }
};
