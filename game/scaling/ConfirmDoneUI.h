#pragma once
// The dialog the done button opens: back to the boat, on to the next fish (the scene again,
// which takes the next caught fish), or back to scraping. While any such dialog is open the
// knife stays where it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng::ui {
class Button;
}
class PlayerInventory;
class ScalingSceneManager;

class ConfirmDoneUI : public eng::Component {
public:
    // Template data.
    eng::Ref<eng::ui::Button> returnToBoatButton;
    eng::Ref<eng::ui::Button> nextFishButton;
    eng::Ref<eng::ui::Button> backButton;

    // Handed over by Initialize.
    eng::Ref<ScalingSceneManager> sceneManager;
    eng::Ref<PlayerInventory> playerInventory;
    std::string hubScene;

    void Initialize(ScalingSceneManager* manager, PlayerInventory* inventory, std::string hub);
    void OnReturnToBoat();
    void OnNextFish();
    void OnBack();

    bool WantsUpdates() const override { return false; }
};
