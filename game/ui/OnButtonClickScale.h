#pragma once
// Press feedback: the widget shrinks to scaleRatio of its size while pressed and grows back
// when released, or when the multi-touch guard releases it for a finger that left unseen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/IPointerRelease.h"

class OnButtonClickScale : public eng::Component,
                           public eng::ui::IPointerDownHandler,
                           public eng::ui::IPointerUpHandler,
                           public OnScreenInput::IPointerRelease {
public:
    OnButtonClickScale() = default;
    OnButtonClickScale(const OnButtonClickScale& other)
        : eng::Component(other), scaleRatio(other.scaleRatio), duration(other.duration) {}

    float scaleRatio = 0.8f;
    float duration = 0.1f;      // seconds
    eng::Vec3 originLocalScale{1, 1, 1};  // the local scale when it woke

    void Awake() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnPointerUp(eng::ui::PointerEventData& eventData) override;
    // The multi-touch guard's release.
    void OnRelease() override;
    bool WantsUpdates() const override { return false; }

private:
    void ScaleTo(eng::Vec3 target);

    eng::TweenHandle tween_;
};
