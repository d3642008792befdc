/*
 * Turns a press and drags into control values: the press stores its event and pushes the pad onto
 * the multi-touch guard, and the release later replays that event to the object's end-drag and
 * pointer-up handlers.
 */
#include "game/world/OnScreenTouchPad.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "game/core/MutiTouchEX.h"

namespace OnScreenInput {

void OnScreenTouchPad::Awake() {
    // Still hit by the pointer: a clear image takes touches like any other.
    if (auto* image = GetComponent<eng::ui::Image>(); image && invisible) image->color = eng::Color{1, 1, 1, 0};
}

void OnScreenTouchPad::OnPointerDown(eng::ui::PointerEventData& eventData) {
    curPointerEventData = eventData;
    MutiTouchEX::Push(this);
}

void OnScreenTouchPad::OnDrag(eng::ui::PointerEventData& eventData) { SendValueToControl(eventData.delta * sensitivity); }

void OnScreenTouchPad::OnRelease() {
    // The zero goes out before the early return, so a pad that was never pressed is cleared too.
    SendValueToControl(eng::Vec2{});
    if (!curPointerEventData) return;
    eng::ui::PointerEventData data = *curPointerEventData;
    eng::ui::ExecuteEvents::Execute<eng::ui::IEndDragHandler>(gameObject(), data);
    eng::ui::ExecuteEvents::Execute<eng::ui::IPointerUpHandler>(gameObject(), data);
}

}  // namespace OnScreenInput
