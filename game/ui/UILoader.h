#pragma once
// Placed in every scene that shows panels: makes the panel manager find that scene's
// "UICamera" and "UIRoot" when it wakes.
#include "engine/core/Component.h"

namespace Ostrelle::UI {

class UILoader : public eng::Component {
public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Ostrelle::UI
