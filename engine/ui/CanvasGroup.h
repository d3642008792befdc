#pragma once
// Settings for a whole branch of widgets: alpha multiplies everything drawn below (groups
// nest by multiplying), interactable false makes every selectable below inert, and
// blocksRaycasts false lets the pointer pass through the branch to whatever lies under it.
#include "engine/core/Component.h"

namespace eng::ui {

class CanvasGroup : public Component {
public:
    bool WantsUpdates() const override { return false; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng::ui
