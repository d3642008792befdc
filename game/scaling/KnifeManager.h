#pragma once
// Puts the player's knife into the scaling scene: the equipped one, or the scene's default
// when the player has none, with its damage raised by the bought knife levels.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Knife;
class KnifeMovement;

class KnifeManager : public eng::Component {
public:
    std::shared_ptr<Knife> defaultKnife;  // scene data
    std::shared_ptr<Knife> currentKnife;  // the knife in use

    void Start() override;
};
