#pragma once
// Fires its scene event when asked: a relay between one scene event and the listeners the
// scene binds to triggerEvent.
#include "engine/core/Component.h"
#include "engine/ui/SceneEvent.h"

class Trigger : public eng::Component {
public:
    eng::ui::SceneEvent<> triggerEvent;

    void runEvent() { triggerEvent.Invoke(); }

    bool WantsUpdates() const override { return false; }
};
