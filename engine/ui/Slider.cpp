/*
 * Keeps a value within its range and places the fill and handle to match. Value and range setters
 * all end in Set, which stores the clamped value and moves the visuals before it notifies, so
 * listeners find the bar up to date.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace eng::ui {

float Slider::Clamp(float v) const {
    // Lower bound first: a range set upside down settles on the minimum, without asserting.
    if (v < minValue_) v = minValue_;
    else if (v > maxValue_) v = maxValue_;
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Clamps the current value again: at value 8, a new maximum of 5 gives 5 and one event.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Value 3 in a range of 0 to 10 gives t = 0.3, so the fill's anchors span the left 30% of
        // its parent.
        fill->SetAnchors({0, 0}, {t, 1});
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Equal x anchors move the handle without stretching its width.
        handle->SetAnchors({t, 0}, {t, 1});
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

}  // namespace eng::ui
