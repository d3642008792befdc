#pragma once
// An on/off widget. A click flips it; onValueChanged tells every real change, never a set to
// the value it already has. In a group, turning one toggle on turns the others off (their
// events come first), and while the group does not allow switching off, the toggle that is
// on cannot be turned off by a click or SetIsOn. graphic (the checkmark) shows while on.
#include "engine/core/Object.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    SceneEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void CanvasUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace eng::ui
