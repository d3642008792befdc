/*
 * Turns the state of bound controls into phases, values and callbacks for the actions in one
 * process-wide list of enabled actions. UpdateEnabledActions calls Update on them, which finds the
 * controls, takes the value of the strongest and goes on to UpdateButton or UpdateValue; these two
 * send events through Fire. State belongs to the service serial it was gathered under, and under
 * another one queries read as idle. A callback may destroy the action, so after a false from Fire
 * its members must be left alone.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystemService.h"

namespace eng {

namespace {
// The uid tells one enabling from the next: an action enabled again, or a new one at a freed
// address, has a known pointer but a new uid.
struct Enabled {
    InputAction* action;
    uint64_t uid;
};

// Never destroyed: actions held in statics unregister from it at program exit.
std::vector<Enabled>& EnabledActions() {
    static auto* list = new std::vector<Enabled>();
    return *list;
}

uint64_t g_nextUid = 1;

InputSystemService* LiveService() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<InputSystemService>() : nullptr;
}

// Compares pointers only and does not read through e.action, which may already be destroyed.
bool StillEnabled(const Enabled& e) {
    auto& list = EnabledActions();
    return std::any_of(list.begin(), list.end(),
                       [&](const Enabled& x) { return x.action == e.action && x.uid == e.uid; });
}
}  // namespace

InputAction::~InputAction() {
    *alive_ = false;
    // No callbacks from here: the receivers may be gone already (program exit).
    if (enabled_) std::erase_if(EnabledActions(), [this](const Enabled& e) { return e.action == this; });
}

bool InputAction::IsCurrent() const {
    InputSystemService* s = LiveService();
    return s && s->serial() == serial_;
}

void InputAction::ResetState() {
    pressed_ = false;
    waitForRelease_ = false;
    pressedFrame_ = releasedFrame_ = -1;
    value_ = 0;
    vector_ = {};
    phase_ = enabled_ ? InputActionPhase::Waiting : InputActionPhase::Disabled;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    uid_ = g_nextUid++;
    EnabledActions().push_back({this, uid_});
    ResetState();
    InputSystemService* s = LiveService();
    serial_ = s ? s->serial() : 0;
    // In both cases waitForRelease_ stays false, so a control already held at the first Update
    // presses the action.
    if (!s || initialStateCheck_) return;
    ResolveControls(*s);
    waitForRelease_ = std::any_of(controls_.begin(), controls_.end(), [](InputControl* c) { return c->liveDown(); });
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Worked out before ResetState wipes phase_. A PassThrough action rests in Waiting between
    // updates, so disabling it then sends no canceled.
    bool inProgress = IsCurrent() && (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed);
    enabled_ = false;
    std::erase_if(EnabledActions(), [this](const Enabled& e) { return e.action == this; });
    ResetState();
    if (inProgress) canceled.Trigger(CallbackContext{this, InputActionPhase::Canceled, 0.0f, {}});
}

InputActionPhase InputAction::phase() const {
    if (!enabled_) return InputActionPhase::Disabled;
    return IsCurrent() ? phase_ : InputActionPhase::Waiting;
}

bool InputAction::IsPressed() const { return enabled_ && pressed_ && IsCurrent(); }

bool InputAction::WasPressedThisFrame() const {
    return enabled_ && pressedFrame_ == Time::frameCount() && IsCurrent();
}

bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && releasedFrame_ == Time::frameCount() && IsCurrent();
}

float InputAction::ReadValueAsFloat() const { return enabled_ && IsCurrent() ? value_ : 0.0f; }

template <>
float InputAction::ReadValue<float>() const {
    return ReadValueAsFloat();
}

template <>
Vec2 InputAction::ReadValue<Vec2>() const {
    return enabled_ && IsCurrent() ? vector_ : Vec2{};
}

void InputAction::ResolveControls(InputSystemService& service) {
    // The control pointers are reused until the serial or the controls version changes; a path
    // that found nothing is not tried again before that.
    if (cacheSerial_ == service.serial() && cacheVersion_ == service.controlsVersion()) return;
    cacheSerial_ = service.serial();
    cacheVersion_ = service.controlsVersion();
    controls_.clear();
    for (const InputBinding& b : bindings_) {
        // Composites are kept in the data but not evaluated.
        if (b.isComposite || b.isPartOfComposite || b.path.empty()) continue;
        if (InputControl* c = service.FindControl(b.path)) controls_.push_back(c);
    }
}

void InputAction::UpdateEnabledActions(InputSystemService& service) {
    // Callbacks may enable, disable or destroy actions: walk a copy and skip what left.
    auto snapshot = EnabledActions();
    // An enabling made by a callback has a uid that is not in the copy, so it first runs on the
    // next call.
    for (const Enabled& e : snapshot)
        if (StillEnabled(e)) e.action->Update(service);
}

// The local copy of alive_ outlives the action, and *alive is tested first so that members of a
// destroyed action are not read.
bool InputAction::Fire(Event& event, InputActionPhase phase, uint64_t serial) {
    phase_ = phase;
    auto alive = alive_;
    CallbackContext ctx{this, phase, value_, vector_};
    event.Trigger(ctx);
    return *alive && enabled_ && serial_ == serial;
}

void InputAction::Update(InputSystemService& service) {
    if (serial_ != service.serial()) {
        ResetState();
        serial_ = service.serial();
    }
    ResolveControls(service);
    bool down = false;
    bool tapped = false;
    const InputControl* strongest = nullptr;
    for (InputControl* c : controls_) {
        down = down || c->isPressed();
        tapped = tapped || c->wasPressedThisFrame();
        // On a tie the earlier binding wins. With vectors (0.3, 0) and (0, 0.5) the squares are
        // 0.09 and 0.25, so the second supplies both value_ and vector_.
        if (!strongest || c->vector().sqrMagnitude() > strongest->vector().sqrMagnitude()) strongest = c;
    }
    float oldValue = value_;
    Vec2 oldVector = vector_;
    value_ = strongest ? strongest->value() : 0.0f;
    vector_ = strongest ? strongest->vector() : Vec2{};

    if (waitForRelease_) {
        if (down) {
            value_ = 0;
            vector_ = {};
            return;
        }
        waitForRelease_ = false;
        tapped = false;  // the release of the control held at enabling is no tap
    }
    if (type_ == InputActionType::Button) {
        UpdateButton(down, tapped, serial_);
        return;
    }
    bool wasDown = pressed_;
    pressed_ = down;
    if (down && !wasDown) pressedFrame_ = Time::frameCount();
    if (!down && wasDown) releasedFrame_ = Time::frameCount();
    bool wasActuated = oldVector.sqrMagnitude() > 0.0f || oldValue != 0.0f;
    bool actuated = vector_.sqrMagnitude() > 0.0f || value_ != 0.0f;
    UpdateValue(wasActuated, actuated, !(oldVector == vector_) || oldValue != value_, serial_);
}

// A held control fires started and performed once, then nothing until release. A tap, with down
// false and tapped true, runs through the whole method: started, performed and canceled in one
// call, with value_ going from 1 to 0.
void InputAction::UpdateButton(bool down, bool tapped, uint64_t serial) {
    long frame = Time::frameCount();
    if (!pressed_) {
        if (!down && !tapped) return;
        pressed_ = true;
        pressedFrame_ = frame;
        if (!down) value_ = 1.0f;  // pressed and released since the last frame: still a press
        if (!Fire(started, InputActionPhase::Started, serial)) return;
        if (!Fire(performed, InputActionPhase::Performed, serial)) return;
        if (down) return;
    }
    if (down) return;
    pressed_ = false;
    releasedFrame_ = frame;
    value_ = 0;
    vector_ = {};
    if (!Fire(canceled, InputActionPhase::Canceled, serial)) return;
    phase_ = InputActionPhase::Waiting;
}

void InputAction::UpdateValue(bool wasActuated, bool actuated, bool changed, uint64_t serial) {
    if (type_ == InputActionType::PassThrough) {
        if (changed && !Fire(performed, InputActionPhase::Performed, serial)) return;
        phase_ = InputActionPhase::Waiting;
        return;
    }
    if (!wasActuated && actuated) {
        if (!Fire(started, InputActionPhase::Started, serial)) return;
        Fire(performed, InputActionPhase::Performed, serial);
        return;
    }
    if (wasActuated && !actuated) {
        // Waiting is set only after a true Fire; otherwise it could overwrite the Disabled phase
        // or write to a destroyed action.
        if (Fire(canceled, InputActionPhase::Canceled, serial)) phase_ = InputActionPhase::Waiting;
        return;
    }
    if (actuated && changed) Fire(performed, InputActionPhase::Performed, serial);
}

}  // namespace eng
