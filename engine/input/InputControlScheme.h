#pragma once
// A control scheme of an action asset: a named group of bindings and the devices it needs.
#include <string>
#include <vector>

namespace eng {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

}  // namespace eng
