#pragma once
// A row of pips showing an upgrade level: the first upgradCount pips are shown, the rest hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIProgress : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> gameObjects;  // the pips, in display order

    // Asking for more pips than the row has changes nothing.
    void Refresh(int upgradCount);

    bool WantsUpdates() const override { return false; }
};
