#include "game/ui/OnButtonClickScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/MutiTouchEX.h"

void OnButtonClickScale::Awake() { originLocalScale = transform()->localScale(); }

void OnButtonClickScale::OnPointerDown(eng::ui::PointerEventData& /*eventData*/) {
    OnScreenInput::MutiTouchEX::Push(this);
    ScaleTo(originLocalScale * scaleRatio);
}

void OnButtonClickScale::OnPointerUp(eng::ui::PointerEventData& /*eventData*/) { OnRelease(); }

void OnButtonClickScale::OnRelease() { ScaleTo(originLocalScale); }

void OnButtonClickScale::ScaleTo(eng::Vec3 target) {
    // A release during the shrink takes over from it instead of fighting it.
    tween_.Kill();
    tween_ = eng::Tweens::Scale(transform(), target, duration);
}
