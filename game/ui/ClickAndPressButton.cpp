/*
 * Turns pointer events into click and hold callbacks. The press stamps clickTime, and both the
 * frame update and the release measure against that stamp, so one threshold separates the two
 * outcomes.
 */
#include "game/ui/ClickAndPressButton.h"

#include "engine/core/Time.h"

namespace {
void Call(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

void ClickAndPressButton::OnPointerDown(eng::ui::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    isPressing = true;
    isHoldBegin = false;
    clickTime = eng::Time::unscaledTime();
}

void ClickAndPressButton::OnPointerUp(eng::ui::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    isPressing = false;
    if (eng::Time::unscaledTime() - clickTime < thresholdTime)
        Call(OnClick);
    else
        Call(OnHoldEnd);
}

void ClickAndPressButton::Update() {
    if (!interactable || !isPressing) return;
    // With the default 0.5, a press stamped at 10.0 stays silent at 10.4 and begins its hold at
    // 10.5.
    if (eng::Time::unscaledTime() - clickTime < thresholdTime) return;
    if (!isHoldBegin) {
        isHoldBegin = true;
        Call(OnHoldBegin);
    }
    Call(OnHold);
}
