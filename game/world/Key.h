#pragma once
// A key in the sea that the hook can touch. For now it only answers the hook.
#include "engine/core/Component.h"

namespace GameLogic::Components::Door {

class Key : public eng::Component {
public:
    void UseKey();
    bool WantsUpdates() const override { return false; }
};

}  // namespace GameLogic::Components::Door
