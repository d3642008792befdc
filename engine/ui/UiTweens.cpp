/*
 * Turns a widget property into a tween by giving the generic To a getter, a setter and the
 * component as target. The lambdas capture a Ref by value, since they are called after the
 * function and its locals are gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool Missing(const Object* target, const char* what) {
    if (target) return false;
    Log::Error("Tween {}: the component is null", what);
    return true;
}

}  // namespace

TweenHandle Tweens::AnchorPos(ui::RectTransform* rect, Vec2 end, float duration) {
    if (Missing(rect, "AnchorPos")) return {};
    Ref<ui::RectTransform> r(rect);
    return To(
        rect, [r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); }, end, duration);
}

TweenHandle Tweens::AnchorPosX(ui::RectTransform* rect, float end, float duration) {
    if (Missing(rect, "AnchorPosX")) return {};
    Ref<ui::RectTransform> r(rect);
    // The setter reads y afresh at each step instead of keeping the starting value, so an
    // AnchorPosY tween can run on the same rect: if that one has moved y to 40, setting x to 10
    // writes {10, 40}.
    return To(
        rect, [r] { return r->anchoredPosition().x; },
        [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); }, end, duration);
}

TweenHandle Tweens::AnchorPosY(ui::RectTransform* rect, float end, float duration) {
    if (Missing(rect, "AnchorPosY")) return {};
    Ref<ui::RectTransform> r(rect);
    return To(
        rect, [r] { return r->anchoredPosition().y; },
        [r](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, y}); }, end, duration);
}

TweenHandle Tweens::Fade(ui::CanvasGroup* group, float end, float duration) {
    if (Missing(group, "Fade")) return {};
    Ref<ui::CanvasGroup> g(group);
    return To(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
}

}  // namespace eng
