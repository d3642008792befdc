#pragma once
// Puts the player's knife into the scaling scene: the equipped one, or the scene's default
// when the player has none, with its damage raised by the bought knife levels.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Knife;
class KnifeMovement;
namespace eng {
class SpriteRenderer;
}  // namespace eng

class KnifeManager : public eng::Component {
public:
    std::shared_ptr<Knife> defaultKnife;  // scene data
    std::shared_ptr<Knife> currentKnife;  // the knife in use
    eng::Ref<eng::SpriteRenderer> board;  // scene data: the knife it makes is kept on it

    void Start() override;
};
