/*
 * Drains the bar every frame while taps raise it, and finishes once per opening; OnEnable resets
 * it for the next.
 */
#include "game/platform/ads/TreasureBoxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/platform/ads/AdUtils.h"

void TreasureBoxManager::OnEnable() {
    IsFinish = false;
    if (BoxSlider) {
        BoxSlider->SetMaxValue(MaxValue);
        BoxSlider->SetValue(0);
    }
    draining_ = true;
}

void TreasureBoxManager::OnDisable() { draining_ = false; }

void TreasureBoxManager::Update() {
    eng::ui::Slider* slider = BoxSlider.Get();
    if (!slider) return;
    // At the default speed of 2 the bar loses 2 units a second and a tap adds 1, so it takes more
    // than two taps a second to rise.
    if (draining_ && !IsFinish) slider->SetValue(slider->value() - eng::Time::deltaTime() * LostSpeed);
    // With a maximum of 10 this holds from value 5 upwards.
    if (!IsFinish && MaxValue - slider->value() <= slider->maxValue() / 2) {
        IsFinish = true;
        AdUtils::BaoXiangReward({});
        gameObject()->SetActive(false);
    }
}

void TreasureBoxManager::OnClickOpenBox() { IncreaseSliderValue(BoxSlider.Get(), Increment); }

void TreasureBoxManager::IncreaseSliderValue(eng::ui::Slider* slider, float amount) {
    if (slider) slider->SetValue(slider->value() + amount);
}

float TreasureBoxManager::GetCurrentSliderValue(const eng::ui::Slider* slider) { return slider ? slider->value() : 0; }
