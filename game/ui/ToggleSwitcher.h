#pragma once
// A row of toggles that switches sub-panels: a toggle turning on shows its sub-panel, one
// turning off hides it, and the changed toggle is brought in front of the background, which
// is brought in front of the other toggles. The first entry starts on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/ToggleInfo.h"

class ToggleSwitcher : public eng::Component {
public:
    std::vector<ToggleInfo> toggleInfos;
    eng::Ref<eng::Transform> bgTrans;  // the background behind the chosen toggle

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnToggleChanged(const ToggleInfo& info, bool isOn);
};
