/*
 * Replays a two-step slide on each enable. Positions are measured from the one recorded at wake,
 * so an interrupted slide does not shift the resting place.
 */
#include "game/ui/OnPanelPopupLinear.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void OnPanelPopupLinear::Awake() {
    rectTransform = dynamic_cast<eng::ui::RectTransform*>(transform());
    if (rectTransform) originPos = rectTransform->anchoredPosition();
}

void OnPanelPopupLinear::OnEnable() {
    eng::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // Shown again mid-way: the new pop-in starts over from the offset.
    popup_.Kill();
    // With an origin of y 0, a start offset of -100 and a bounce offset of 10, y goes from -100 to
    // 10, then to 0.
    rect->SetAnchoredPosition(originPos + startPosOffset);
    popup_ = eng::Tweens::NewSequence(rect)
                 .Append(eng::Tweens::AnchorPos(rect, originPos + bouncePosOffset, enrtyDuration))
                 .Append(eng::Tweens::AnchorPos(rect, originPos, bounceDuration));
}
