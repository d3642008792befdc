#pragma once
// A coin bag floating in the sea. For now it only answers the hook.
#include "engine/core/Component.h"

class MoneyBag : public eng::Component {
public:
    void Spawn();
    void GetMoney();
    bool WantsUpdates() const override { return false; }
};
