/*
 * Converts a finger's drag into a knob offset and a control value. Start records the resting
 * place, OnPointerDown the press point, and OnDrag measures from both, so they must run in that
 * order. OnPointerUp and OnRelease both return the knob and zero the value.
 */
#include "game/world/OnScreenJoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/MutiTouchEX.h"

namespace OnScreenInput {

// Null if the widget's transform is not a RectTransform; callers then skip moving the knob.
eng::ui::RectTransform* OnScreenJoyStick::Knob() const {
    return dynamic_cast<eng::ui::RectTransform*>(transform());
}

eng::ui::RectTransform* OnScreenJoyStick::Area() const {
    return dynamic_cast<eng::ui::RectTransform*>(transform()->parent());
}

void OnScreenJoyStick::Start() {
    if (eng::ui::RectTransform* knob = Knob()) m_StartPos = eng::Vec3(knob->anchoredPosition());
}

void OnScreenJoyStick::OnPointerDown(eng::ui::PointerEventData& eventData) {
    curPointerEventData = eventData;
    eng::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(Area(), eventData.position,
                                                                     eventData.pressEventCamera(), m_PointerDownPos);
    MutiTouchEX::Push(this);
}

void OnScreenJoyStick::OnDrag(eng::ui::PointerEventData& eventData) {
    eng::Vec2 p;
    // A point that cannot be mapped into the parent leaves the knob and the last value unchanged.
    if (!eng::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(Area(), eventData.position,
                                                                          eventData.pressEventCamera(), p))
        return;
    eng::Vec2 d = p - m_PointerDownPos;
    // A range of zero (or less) holds the knob still rather than dividing by it.
    const float range = m_MovementRange > 0 ? m_MovementRange : 0.0f;
    // With a range of 50, a travel of (60, 80) has length 100 and becomes (30, 40); a vertical
    // stick then keeps (0, 40) and sends (0, 0.8).
    if (d.magnitude() > range) d = range > 0 ? d.normalized() * range : eng::Vec2{};
    if (mJoyStickDir == EJoyStickDir::Vertical) d.x = 0;
    if (mJoyStickDir == EJoyStickDir::Horizontal) d.y = 0;
    if (eng::ui::RectTransform* knob = Knob()) knob->SetAnchoredPosition(m_StartPos.xy() + d);
    SendValueToControl(range > 0 ? d * (1.0f / range) : eng::Vec2{});
}

void OnScreenJoyStick::ReturnKnob() {
    if (eng::ui::RectTransform* knob = Knob()) knob->SetAnchoredPosition(m_StartPos.xy());
}

void OnScreenJoyStick::OnPointerUp(eng::ui::PointerEventData& /*eventData*/) {
    ReturnKnob();
    SendValueToControl(eng::Vec2{});
}

void OnScreenJoyStick::OnRelease() {
    ReturnKnob();
    SendValueToControl(eng::Vec2{});
    if (!curPointerEventData) return;
    // The handlers get a local copy, so the stored press is not altered by them.
    eng::ui::PointerEventData data = *curPointerEventData;
    // This class handles no end of drag itself; the call is for other components on the object.
    // The pointer-up below also comes back to OnPointerUp, which only repeats the reset.
    eng::ui::ExecuteEvents::Execute<eng::ui::IEndDragHandler>(gameObject(), data);
    eng::ui::ExecuteEvents::Execute<eng::ui::IPointerUpHandler>(gameObject(), data);
}

}  // namespace OnScreenInput
