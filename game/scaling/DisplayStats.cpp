/*
 * Looks up its sources once in Start and rewrites its texts from them at every Update, so nothing
 * has to announce a change. Each text field is optional and is skipped when unset.
 */
#include "game/scaling/DisplayStats.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInventory.h"
#include "game/scaling/ScalingSceneManager.h"

void DisplayStats::Start() {
    sceneManager = eng::FindObjectOfType<ScalingSceneManager>();
    // The shared instance is preferred; the scene is searched just when there is none.
    playerInventory = PlayerInventory::Instance ? PlayerInventory::Instance.Get() : eng::FindObjectOfType<PlayerInventory>();
}

void DisplayStats::Update() {
    // Without a manager the counter reads 0/0 and the help text and fish name are emptied.
    const ScalingSceneManager* manager = sceneManager.Get();
    if (sceneScales)
        sceneScales->SetText(std::to_string(manager ? manager->GetTotalValue() : 0) + "/" +
                             std::to_string(manager ? manager->GetNumOfScales() : 0));
    if (fishSpecificHelpText) fishSpecificHelpText->SetText(manager ? manager->GetHelpText() : std::string());
    if (fishName) fishName->SetText(manager ? manager->GetFishName() : std::string());
    if (inventory)
        inventory->SetText(std::to_string(playerInventory ? playerInventory->unscaledFish.size() : size_t{0}));
}
