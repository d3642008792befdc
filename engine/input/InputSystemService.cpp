/*
 * Runs the input frame and resolves control paths. In the input phase Update polls the backend,
 * samples devices and virtual controls, then updates the enabled actions, so these work on this
 * frame's values. Lookups parse the path, then go to the keyboard, the pointer or the map of
 * virtual controls.
 */
#include "engine/input/InputSystemService.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputControlPath.h"

namespace eng {

namespace {
uint64_t g_nextSerial = 1;

bool IsPointerPress(const InputControlPath::Parts& parts) {
    return (parts.layout == "pointer" && parts.control == "press") ||
           (parts.layout == "mouse" && parts.control == "leftbutton");
}
}  // namespace

InputSystemService::InputSystemService() : serial_(g_nextSerial++) {}

void InputSystemService::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::Input) Update();
}

void InputSystemService::Update() {
    // Polling comes first because a value written after Sample would show one frame late.
    if (poll_) poll_();
    keyboard_.Sample();
    pointer_.Sample();
    touchscreen_.Sample();
    for (auto& [path, control] : virtual_) control->Sample();
    InputAction::UpdateEnabledActions(*this);
}

InputControl* InputSystemService::FindControl(std::string_view path) {
    auto parts = InputControlPath::Parse(path);
    if (!parts) return nullptr;
    if (parts->layout == "keyboard") return keyboard_.FindKey(parts->control);
    if (IsPointerPress(*parts)) return &pointer_.press();
    auto it = virtual_.find("<" + parts->layout + ">/" + parts->control);
    return it == virtual_.end() ? nullptr : it->second.get();
}

InputControl* InputSystemService::FindOrAddControl(std::string_view path) {
    if (InputControl* c = FindControl(path)) return c;
    auto parts = InputControlPath::Parse(path);
    if (!parts || parts->layout == "keyboard") return nullptr;
    // The key is in lower case, so "<Gamepad>/leftStick" and "<gamepad>/LEFTSTICK" share one
    // control, which keeps the path as first written.
    auto& slot = virtual_["<" + parts->layout + ">/" + parts->control];
    slot = std::make_unique<InputControl>(std::string(path));
    ++controlsVersion_;
    // The control lives on the heap, so this pointer survives a rehash of the map.
    return slot.get();
}

// Virtual controls do not count: "<Gamepad>/leftStick" gives false even after a widget has written
// to it.
bool InputSystemService::IsDeviceControl(std::string_view path, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    auto parts = InputControlPath::Parse(path);
    if (!parts) return fail("is not a \"<Device>/control\" path");
    if (parts->layout == "keyboard") return Keyboard::HasKey(parts->control) ? true : fail("names no key of the keyboard");
    if (parts->layout == "pointer" || parts->layout == "mouse")
        return IsPointerPress(*parts) ? true : fail("names no control of the pointer");
    return fail("names a device the input system does not have");
}

}  // namespace eng
