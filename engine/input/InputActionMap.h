#pragma once
// A named set of actions and their bindings inside an action asset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace eng {

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<InputAction*>& actions() const { return actionList_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // By name (without regard to case) or id. Errors do not travel as exceptions here: a miss
    // is logged as an error when throwIfNotFound asks for it, and nullptr returned either way.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    bool enabled() const;  // any of its actions is

private:
    friend struct detail::InputAssetBuilder;
    InputActionMap() = default;

    InputActionAsset* asset_ = nullptr;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputAction*> actionList_;
    std::vector<InputBinding> bindings_;
};

}  // namespace eng
