#pragma once
// An action asset read from the JSON layout of action assets: a name, action maps with their
// actions and bindings, and control schemes. Built once, then only enabled and disabled.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace eng {

class InputActionAsset {
public:
    // nullptr, with an error naming the asset in the log, for text that is not a well-formed
    // asset (bad JSON, a required field missing or of the wrong type, an unknown action type,
    // an id or a name used twice). assetName names it in the log before its own name is read.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string_view assetName = {});

    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;
    ~InputActionAsset();

    const std::string& name() const { return name_; }
    const std::vector<InputActionMap*>& actionMaps() const { return mapList_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }  // of every map, in map order
    const std::vector<InputAction*>& actions() const { return actions_; }    // of every map, in map order
    std::vector<InputAction*>::const_iterator begin() const { return actions_.begin(); }
    std::vector<InputAction*>::const_iterator end() const { return actions_.end(); }

    // Maps by name or id; actions by "Map/Action", by name (first map that has it) or by id.
    // A miss is logged as an error when throwIfNotFound asks for it (nothing is thrown).
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // Index in bindings() of the first binding the mask matches, and its action; -1 and
    // nullptr when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    bool Contains(const InputAction* action) const;

    void Enable();
    void Disable();
    bool enabled() const;  // any of its maps is

    // Kept for the readers that ask for them; binding resolution does not apply them.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
    const std::optional<std::vector<std::string>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<std::string>> devices) { devices_ = std::move(devices); }

private:
    friend struct detail::InputAssetBuilder;
    InputActionAsset() = default;

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputActionMap*> mapList_;
    std::vector<InputControlScheme> controlSchemes_;
    std::vector<InputBinding> bindings_;
    std::vector<const InputActionMap*> bindingOwners_;  // map of each entry of bindings_
    std::vector<InputAction*> actions_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<std::string>> devices_;
};

}  // namespace eng
