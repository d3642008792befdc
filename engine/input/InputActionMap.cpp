/*
 * Looks up actions and switches them as a group through the pointer list actionList_. The map
 * stores no enabled flag of its own: its state is read back from the actions, so one enabled
 * action is enough for the map to report enabled.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputControlPath.h"

namespace eng {

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    std::string wanted = InputControlPath::ToLower(nameOrId);
    // The first match in list order wins, whether by name or by id.
    for (InputAction* a : actionList_)
        if (InputControlPath::ToLower(a->name()) == wanted || SameInputId(a->id(), std::string(nameOrId))) return a;
    if (throwIfNotFound) Log::Error("No action \"{}\" in the action map \"{}\"", nameOrId, name_);
    return nullptr;
}

void InputActionMap::Enable() {
    for (InputAction* a : actionList_) a->Enable();
}

void InputActionMap::Disable() {
    for (InputAction* a : actionList_) a->Disable();
}

bool InputActionMap::enabled() const {
    return std::any_of(actionList_.begin(), actionList_.end(), [](InputAction* a) { return a->enabled(); });
}

}  // namespace eng
