#pragma once
// Ready-made tweens of widgets, on the generic Tweens::To. The tween's target is the
// component, so Tweens::Kill(rect) or Kill(group) stops them, and they die with it. A null
// component logs an error and gives an empty handle.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng::ui {
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace eng::Tweens {

TweenHandle AnchorPos(ui::RectTransform* rect, Vec2 end, float duration);
TweenHandle AnchorPosX(ui::RectTransform* rect, float end, float duration);
TweenHandle AnchorPosY(ui::RectTransform* rect, float end, float duration);
TweenHandle Fade(ui::CanvasGroup* group, float end, float duration);

}  // namespace eng::Tweens
