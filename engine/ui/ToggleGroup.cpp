/*
 * Keeps the list of member toggles and turns the others off when one goes on. Control runs both
 * ways: a toggle announces itself through NotifyToggleOn, and the group calls Set on the others,
 * which may ask back through AnyTogglesOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng::ui {

std::vector<Toggle*> ToggleGroup::members() const {
    // A separate list, so event listeners that register or unregister toggles do not disturb a
    // caller's loop.
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* live = t.Get()) out.push_back(live);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : members())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : members())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;  // or the last one would refuse
    for (Toggle* t : members()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The given toggle must already be on; otherwise, in a group that forbids switching off, the
    // last one turned off would find none on and turn itself back on.
    for (Toggle* t : members())
        if (t != toggle) t->Set(false, sendCallback);
}

void ToggleGroup::Start() {
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // With several on at the start, the one registered first stays.
        NotifyToggleOn(on.front());
    } else if (on.empty() && !allowSwitchOff) {
        const std::vector<Toggle*> all = members();
        if (!all.empty()) all.front()->SetIsOn(true);
    }
}

}  // namespace eng::ui
