#pragma once
// An action of an action map: a named input (a button, a value) bound to control paths.
// Enabled actions are run by the input service at the start of each frame, before any
// Update: a Button fires started and performed (in that order, in the same frame) when a
// bound control goes down, and canceled when it goes up.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arch/Events.h"
#include "engine/core/Math.h"
#include "engine/input/InputBinding.h"

namespace eng {

class InputActionMap;
class InputControl;
class InputSystemService;
namespace detail {
struct InputAssetBuilder;
}

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        float value = 0;
        Vec2 vector;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T> T ReadValue() const;
        float ReadValueAsFloat() const { return value; }
    };
    using Event = arch::EasyEvent<const CallbackContext&>;

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    const std::string& processors() const { return processors_; }
    const std::string& interactions() const { return interactions_; }
    bool initialStateCheck() const { return initialStateCheck_; }
    InputActionMap* actionMap() const { return map_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // Enabling does not press the action for a control already held, unless the action asks
    // for an initial state check: the control has to be released first. Disabling an action
    // that is pressed cancels it.
    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const;

    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    template <class T> T ReadValue() const;
    float ReadValueAsFloat() const;

    // Each Register returns a handle; UnRegister on it removes exactly that callback, and a
    // second UnRegister does nothing.
    Event started;
    Event performed;
    Event canceled;

    // Runs every enabled action, of every asset alive, against the devices of the service.
    static void UpdateEnabledActions(InputSystemService& service);

private:
    friend struct detail::InputAssetBuilder;
    InputAction() = default;

    bool IsCurrent() const;  // state belongs to the live engine context
    void ResetState();
    void ResolveControls(InputSystemService& service);
    void Update(InputSystemService& service);
    void UpdateButton(bool down, bool tapped, uint64_t serial);
    void UpdateValue(bool wasActuated, bool actuated, bool changed, uint64_t serial);
    bool Fire(Event& event, InputActionPhase phase, uint64_t serial);

    InputActionMap* map_ = nullptr;
    std::string name_;
    std::string id_;
    InputActionType type_ = InputActionType::Button;
    std::string expectedControlType_;
    std::string processors_;
    std::string interactions_;
    bool initialStateCheck_ = false;
    std::vector<InputBinding> bindings_;

    bool enabled_ = false;
    uint64_t uid_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // State in one engine context (serial_); a new context starts it over.
    uint64_t serial_ = 0;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool pressed_ = false;
    bool waitForRelease_ = false;
    long pressedFrame_ = -1;
    long releasedFrame_ = -1;
    float value_ = 0;
    Vec2 vector_;

    uint64_t cacheSerial_ = 0;
    uint64_t cacheVersion_ = 0;
    std::vector<InputControl*> controls_;
};

template <>
inline float InputAction::CallbackContext::ReadValue<float>() const { return value; }
template <>
inline Vec2 InputAction::CallbackContext::ReadValue<Vec2>() const { return vector; }
template <>
float InputAction::ReadValue<float>() const;
template <>
Vec2 InputAction::ReadValue<Vec2>() const;

}  // namespace eng
