#pragma once
// The scaling screen's done button: opens the confirm dialog (return to the boat, next fish,
// or back) beside itself. Every click opens a further dialog.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PlayerInventory;
class ScalingSceneManager;

class DoneScalingButton : public eng::Component {
public:
    // Scene data: the dialog template ("ConfirmUI") and the scene the dialog returns to.
    eng::Ref<eng::GameObject> confirmPrefab;
    std::string hubScene;

    eng::Ref<ScalingSceneManager> sceneManager;
    eng::Ref<PlayerInventory> playerInventory;

    // Bound to the button's click in the scene data.
    void OnDoneButtonClick();

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
