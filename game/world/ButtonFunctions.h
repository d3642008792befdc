#pragma once
// Operations for buttons the scene wires: change scene, write a line, quit.
#include <string>

#include "engine/core/Component.h"

class ButtonFunctions : public eng::Component {
public:
    void TransitionToScene(const std::string& sceneName);  // replaces the current scene
    void PrintMessage();
    void QuitGame();

    bool WantsUpdates() const override { return false; }
};
