/*
 * Wires keyboard conditions and the override handlers found among the object and its children into
 * the state machine, then drives it each frame. Start assigns the handlers; Update runs the states
 * first and reads the trigger keys after.
 */
#include "game/animation/CircleTestAnimationStateMaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "game/animation/AnimationStateOverrideHandler.h"

namespace {

const eng::InputControl* Key(const char* name) {
    eng::Keyboard* keyboard = eng::Keyboard::current();
    // Null without a keyboard, so callers test the pointer before reading the key.
    return keyboard ? &keyboard->key(name) : nullptr;
}

}  // namespace

void CircleTestAnimationStateMaster::PopulateConditionDictionary() {
    Conditions = {
        {"UpButtonPressed", [] { auto* k = Key("upArrow"); return k && k->isPressed(); }},
        {"UpButtonReleased", [] { auto* k = Key("upArrow"); return k && k->wasReleasedThisFrame(); }},
    };
}

void CircleTestAnimationStateMaster::Start() {
    for (AnimationStateOverrideHandler* handler : GetComponentsInChildren<AnimationStateOverrideHandler>())
        AssignOverrideHandler(handler, handler->Key);
}

void CircleTestAnimationStateMaster::Update() {
    StateUpdate();
    // Not forced, so a running higher-priority state keeps its place.
    if (auto* k = Key("k"); k && k->isPressed()) TriggerAnimationState("Fall", false);
    if (auto* r = Key("r"); r && r->isPressed()) {
        if (auto* first = GetComponentInChildren<AnimationStateOverrideHandler>()) RemoveOverrideHandler(first->Key);
    }
}
