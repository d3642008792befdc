#pragma once
// The treasure box panel: a bar that drains by itself and rises with each tap; at half bar it
// asks for a rewarded video with the empty id (which pays nothing) and closes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

class TreasureBoxManager : public eng::Component {
public:
    eng::Ref<eng::ui::Slider> BoxSlider;
    float MaxValue = 0;
    float LostSpeed = 2.0f;
    float Increment = 1.0f;
    bool IsFinish = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnClickOpenBox();
    static void IncreaseSliderValue(eng::ui::Slider* slider, float amount);
    static float GetCurrentSliderValue(const eng::ui::Slider* slider);

private:
    bool draining_ = false;
};
