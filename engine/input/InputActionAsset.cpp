/*
 * Looks up maps, actions and bindings in a built asset and switches its maps on and off as a
 * group. Searches walk the lists in map order and stop at the first match, so the order in the
 * asset decides between maps that share an action name. A binding is traced to its action through
 * bindingOwners_, which must keep the same length and order as bindings_.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputControlPath.h"

namespace eng {

InputActionAsset::~InputActionAsset() = default;

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    std::string wanted = InputControlPath::ToLower(nameOrId);
    for (InputActionMap* m : mapList_)
        if (InputControlPath::ToLower(m->name()) == wanted || SameInputId(m->id(), std::string(nameOrId))) return m;
    if (throwIfNotFound) Log::Error("No action map \"{}\" in the input actions \"{}\"", nameOrId, name_);
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        // The map lookup is not asked to log, so a missing map gives one error below, with the
        // full text searched for.
        if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash))) found = m->FindAction(nameOrId.substr(slash + 1));
    } else {
        for (InputActionMap* m : mapList_)
            if ((found = m->FindAction(nameOrId))) break;
    }
    if (!found && throwIfNotFound) Log::Error("No action \"{}\" in the input actions \"{}\"", nameOrId, name_);
    return found;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (!mask.Matches(bindings_[i])) continue;
        // A binding holds just the text of its action, which is looked up in its own map because
        // other maps may use the same name.
        action = bindingOwners_[i]->FindAction(bindings_[i].action);
        return static_cast<int>(i);
    }
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    return action && std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void InputActionAsset::Enable() {
    for (InputActionMap* m : mapList_) m->Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap* m : mapList_) m->Disable();
}

bool InputActionAsset::enabled() const {
    return std::any_of(mapList_.begin(), mapList_.end(), [](InputActionMap* m) { return m->enabled(); });
}

}  // namespace eng
