#pragma once
// A bar showing a value between minValue and maxValue, left to right. The value is always
// clamped to the range (and rounded with wholeNumbers), also when the range changes;
// onValueChanged tells every real change. fillRect is stretched from the left edge of its
// parent to the value; handleRect is moved to it. The bar shows values set by code: the
// pointer does not drag it.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    float normalizedValue() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetNormalizedValue(float t);

    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace eng::ui
