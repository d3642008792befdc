#pragma once
// The scaling screen's texts: the fish's name and help text, the value earned out of the value
// a fully scaled fish reaches, and how many caught fish still wait.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng::ui {
class Text;
}
class PlayerInventory;
class ScalingSceneManager;

class DisplayStats : public eng::Component {
public:
    // Scene data.
    eng::Ref<eng::ui::Text> fishName;
    eng::Ref<eng::ui::Text> fishSpecificHelpText;
    eng::Ref<eng::ui::Text> sceneScales;  // "{earned}/{attainable}"
    eng::Ref<eng::ui::Text> inventory;    // fish left in the unscaled store

    eng::Ref<ScalingSceneManager> sceneManager;
    eng::Ref<PlayerInventory> playerInventory;

    void Start() override;
    void Update() override;
};
