#pragma once
// Control paths as bindings and on-screen widgets write them: "<Keyboard>/a",
// "<Gamepad>/leftStick". Layout and control names compare without regard to case.
#include <optional>
#include <string>
#include <string_view>

namespace eng::InputControlPath {

struct Parts {
    std::string layout;   // lower case, without the angle brackets: "keyboard"
    std::string control;  // lower case, the rest after the first slash: "a", "leftstick"
};

// nullopt for anything that is not "<Layout>/control" with both parts non-empty.
std::optional<Parts> Parse(std::string_view path);
std::string ToLower(std::string_view text);

}  // namespace eng::InputControlPath
