/*
 * Flips an on/off state, settles it with the toggle's group, and shows it through the alpha of the
 * mark. Clicks and setters meet in Set, where the group may overrule the wanted value before any
 * event is sent.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace eng::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle only remembers its group; OnEnable registers it.
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool notify) {
    const bool was = isOn_;
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ is already false when turning off, so AnyTogglesOn speaks for the others. If none
        // is on and the group forbids that, this toggle goes back on, and with isOn_ equal to was
        // no event follows.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowState();
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) {
        Color t = mark->tint();
        t.a = isOn_ ? 1.0f : 0.0f;
        mark->SetTint(t);
    }
}

void Toggle::CanvasUpdate() {
    Selectable::CanvasUpdate();
    // Runs after the base tint, which would otherwise overwrite the alpha when both use the same
    // graphic.
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace eng::ui
