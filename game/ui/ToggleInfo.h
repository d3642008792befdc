#pragma once
// One entry of a ToggleSwitcher: a toggle and the sub-panel it shows while on.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

struct ToggleInfo {
    eng::Ref<eng::ui::Toggle> Toggle;
    eng::Ref<eng::GameObject> SubPanel;  // may be absent
};
