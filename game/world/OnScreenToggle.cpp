/*
 * A latching button: each press flips isOn and sends 1 or 0, which holds until the next press.
 */
#include "game/world/OnScreenToggle.h"

namespace OnScreenInput {

void OnScreenToggle::Awake() {
    _image = GetComponent<eng::ui::Image>();
    if (_image) _imgColor = _image->color;
}

void OnScreenToggle::OnPointerDown(eng::ui::PointerEventData& /*eventData*/) {
    isOn = !isOn;
    SendValueToControl(isOn ? 1.0f : 0.0f);
    if (!_image) return;
    // Starts from the colour read in Awake, so dimming never accumulates.
    eng::Color color = _imgColor;
    if (isOn) color.a *= 0.5f;
    _image->color = color;
}

}  // namespace OnScreenInput
