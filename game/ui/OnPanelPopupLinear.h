#pragma once
// A panel that pops in each time it is enabled: it jumps to an offset from its place, slides
// past it to the bounce offset, then settles back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

class OnPanelPopupLinear : public eng::Component {
public:
    OnPanelPopupLinear() = default;
    OnPanelPopupLinear(const OnPanelPopupLinear& other)
        : eng::Component(other),
          startPosOffset(other.startPosOffset),
          bouncePosOffset(other.bouncePosOffset),
          enrtyDuration(other.enrtyDuration),
          bounceDuration(other.bounceDuration) {}

    eng::Vec2 startPosOffset;
    eng::Vec2 bouncePosOffset;
    float enrtyDuration = 0.25f;  // seconds
    float bounceDuration = 0.1f;
    eng::Vec2 originPos;  // anchored position when it woke
    eng::Ref<eng::ui::RectTransform> rectTransform;

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::Sequence popup_;
};
