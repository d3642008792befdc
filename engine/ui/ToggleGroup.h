#pragma once
// Keeps at most one of its toggles on. Toggles join it by naming it (Toggle::SetGroup) and
// count while they are enabled. At its first frame a group that does not allow switching off
// turns its first toggle on if none is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // Members join the copy when they are enabled.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the members that are on
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other member off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

    void Start() override;

private:
    friend class Toggle;
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    std::vector<Toggle*> members() const;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng::ui
