/*
 * Writes a widget's value to the control at its path and takes it back on disable or when the path
 * changes. attachedPath_ remembers the path in use, as the widget's own may change while a value
 * is held.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputSystemService.h"

namespace eng {

void OnScreenControl::OnEnable() {
    attached_ = true;
    attachedPath_ = controlPathInternal();
    holding_ = false;
}

void OnScreenControl::OnDisable() {
    Detach();
    attached_ = false;
}

void OnScreenControl::Detach() {
    if (!holding_) return;
    holding_ = false;
    Engine* engine = Engine::Current();
    InputSystemService* service = engine ? engine->FindService<InputSystemService>() : nullptr;
    // Without an engine or input service there is no control to reset.
    if (!service) return;
    if (InputControl* c = service->FindControl(attachedPath_)) c->Write(InputSource::OnScreen, Vec2{});
}

bool OnScreenControl::Retarget() {
    if (!attached_) return false;
    std::string path = controlPathInternal();
    if (path != attachedPath_) {
        // This must precede the new path, or the zero would go to the new control and the old one
        // would stay pressed.
        Detach();
        attachedPath_ = path;
    }
    return !attachedPath_.empty();
}

void OnScreenControl::SendValueToControl(float value) {
    if (!Retarget()) return;
    if (InputSystem::SetControlValue(attachedPath_, value)) holding_ = true;
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (!Retarget()) return;
    if (InputSystem::SetControlValue(attachedPath_, value)) holding_ = true;
}

}  // namespace eng
