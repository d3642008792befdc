#pragma once
// The customer queue at the feeding station. For now it only takes the player's call.
#include "engine/core/Component.h"

class CustomerManager : public eng::Component {
public:
    void FeedCurrentCustomer();
    bool WantsUpdates() const override { return false; }
};
