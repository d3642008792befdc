#pragma once
// A widget that tells a click from a hold: a release before thresholdTime is a click, a press
// that lasts to the threshold begins a hold, which then ticks every frame until the release.
// Times are unscaled, so a paused game clock does not stop a hold. While not interactable,
// presses, releases and hold ticks are ignored; a press already under way stays registered.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

class ClickAndPressButton : public eng::Component,
                            public eng::ui::IPointerDownHandler,
                            public eng::ui::IPointerUpHandler {
public:
    ClickAndPressButton() = default;
    // The actions are code registrations and the press is run-time state: a copy has neither.
    ClickAndPressButton(const ClickAndPressButton& other)
        : eng::Component(other), interactable(other.interactable), thresholdTime(other.thresholdTime) {}

    bool interactable = true;
    float thresholdTime = 0.5f;  // seconds

    std::function<void()> OnClick;      // release before the threshold
    std::function<void()> OnHoldBegin;  // once, when a press reaches the threshold
    std::function<void()> OnHold;       // every frame while a press lasts past the threshold
    std::function<void()> OnHoldEnd;    // release at or after the threshold

    bool isPressing = false;
    bool isHoldBegin = false;
    float clickTime = 0;  // unscaled time of the press

    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnPointerUp(eng::ui::PointerEventData& eventData) override;
    void Update() override;
};
