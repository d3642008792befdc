/*
 * Finds the scene manager and the inventory at start; a click then makes a copy of the dialog
 * template and hands it both, plus the scene to return to. The button itself changes no game
 * state.
 */
#include "game/scaling/DoneScalingButton.h"

#include "engine/core/Log.h"
#include "game/core/PlayerInventory.h"
#include "game/scaling/ConfirmDoneUI.h"
#include "game/scaling/ScalingSceneManager.h"

void DoneScalingButton::Start() {
    sceneManager = eng::FindObjectOfType<ScalingSceneManager>();
    // The shared inventory is preferred; the scene is searched only when there is none.
    playerInventory = PlayerInventory::Instance ? PlayerInventory::Instance.Get() : eng::FindObjectOfType<PlayerInventory>();
}

void DoneScalingButton::OnDoneButtonClick() {
    eng::Log::Info("Done button clicked!");
    if (!confirmPrefab) {
        eng::Log::Error("The done button has no confirm dialog template");
        return;
    }
    eng::GameObject* dialog = eng::Instantiate(confirmPrefab.Get(), transform()->parent(), false);
    if (auto* confirm = dialog->GetComponent<ConfirmDoneUI>())
        confirm->Initialize(sceneManager.Get(), playerInventory.Get(), hubScene);
    else
        eng::Log::Warning("The confirm dialog template \"{}\" has no ConfirmDoneUI; its buttons do nothing",
                          confirmPrefab->name());
}
