#pragma once
// The input state of one engine context: the devices, the virtual controls that on-screen
// widgets write, and the per-frame update that samples them and runs the enabled actions.
// Actions themselves may outlive the context (the game keeps its action asset for the whole
// run); they notice a new context by its serial and start over from rest.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"

namespace eng {

class InputSystemService : public EngineService {
public:
    InputSystemService();

    void OnPhase(LoopPhase phase) override;

    Keyboard& keyboard() { return keyboard_; }
    Keyboard* currentKeyboard() { return keyboardPresent_ ? &keyboard_ : nullptr; }
    bool keyboardPresent() const { return keyboardPresent_; }
    void SetKeyboardPresent(bool present) { keyboardPresent_ = present; }
    Pointer& pointer() { return pointer_; }
    Touchscreen& touchscreen() { return touchscreen_; }

    // "<Keyboard>/a" is the key itself, "<Pointer>/press" and "<Mouse>/leftButton" the
    // pointer's press; any other well-formed path names a virtual control that exists once
    // something wrote to it. nullptr for a malformed path, an unknown key, or an unwritten path.
    InputControl* FindControl(std::string_view path);
    InputControl* FindOrAddControl(std::string_view path);
    // Whether a device itself feeds the control at path (a key, the pointer's press), so that
    // a binding to it can ever fire. False for a malformed path, an unknown key, or a device
    // there is none of; *why (when given) says which.
    static bool IsDeviceControl(std::string_view path, std::string* why = nullptr);

    // Backends pump their events here, at the start of the input phase, so that what
    // arrived before the frame is seen in the frame.
    void SetPoll(std::function<void()> poll) { poll_ = std::move(poll); }

    uint64_t serial() const { return serial_; }
    uint64_t controlsVersion() const { return controlsVersion_; }  // grows when a control is added

    void Update();  // what the input phase does; public for backends that drive frames themselves

private:
    uint64_t serial_;
    uint64_t controlsVersion_ = 0;
    Keyboard keyboard_;
    bool keyboardPresent_ = true;
    Pointer pointer_;
    Touchscreen touchscreen_;
    std::unordered_map<std::string, std::unique_ptr<InputControl>> virtual_;
    std::function<void()> poll_;
};

}  // namespace eng
