#pragma once
// A row of rarity stars made from a star template under Node; locked fish show locked stars.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class UIRarity : public eng::Component {
public:
    eng::Ref<eng::GameObject> Prefab;  // one star, carrying an image
    eng::Ref<eng::Transform> Node;     // parent of the stars
    std::string Star;                  // sprite names
    std::string StarLocked;

    // Replaces whatever the row held with rarity stars (none for 0 or less).
    void SetRarity(int rarity, bool isLocked);

    bool WantsUpdates() const override { return false; }
};
