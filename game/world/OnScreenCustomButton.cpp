/*
 * Turns presses into control values and a dimmed image. OnPointerDown keeps a copy of the event so
 * that OnRelease can replay the lift when the normal one never arrives.
 */
#include "game/world/OnScreenCustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "game/core/MutiTouchEX.h"

namespace OnScreenInput {

namespace {
eng::Color Dimmed(eng::Color c) {
    c.a *= 0.5f;
    return c;
}
}  // namespace

void OnScreenCustomButton::Awake() {
    _image = GetComponent<eng::ui::Image>();
    if (_image) _image->color = eng::Color::white();
    _imgColor = eng::Color::white();
}

void OnScreenCustomButton::OnEnable() {
    eng::OnScreenControl::OnEnable();
    // Clears the dimming left behind if the button was disabled while pressed.
    if (_image) _image->color = eng::Color::white();
    _imgColor = eng::Color::white();
}

void OnScreenCustomButton::OnPointerDown(eng::ui::PointerEventData& eventData) {
    curPointerEventData = eventData;
    SendValueToControl(1.0f);
    // Dimmed from the stored colour, not the one on screen, so a repeated press stays at alpha 0.5
    // instead of falling to 0.25.
    if (_image) _image->color = Dimmed(_imgColor);
    MutiTouchEX::Push(this);
}

void OnScreenCustomButton::OnPointerUp(eng::ui::PointerEventData& /*eventData*/) {
    SendValueToControl(0.0f);
    if (_image) _image->color = _imgColor;
}

void OnScreenCustomButton::OnRelease() {
    SendValueToControl(0.0f);
    // Empty until the first press, in which case there is no lift to replay.
    if (!curPointerEventData) return;
    // The lift the widget missed, for every handler on the object (press effects too).
    eng::ui::PointerEventData data = *curPointerEventData;
    eng::ui::ExecuteEvents::Execute<eng::ui::IPointerUpHandler>(gameObject(), data);
}

}  // namespace OnScreenInput
