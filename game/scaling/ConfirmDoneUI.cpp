/*
 * Connects the dialog's three buttons to their actions, each of which ends by destroying the
 * dialog's own object. Nothing reacts to a click until Initialize has run, and Initialize is meant
 * to run once per dialog because it adds listeners.
 */
#include "game/scaling/ConfirmDoneUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerInventory.h"
#include "game/scaling/ScalingSceneManager.h"

namespace {
void Wire(const eng::Ref<eng::ui::Button>& button, const eng::Ref<ConfirmDoneUI>& self, void (ConfirmDoneUI::*action)()) {
    if (!button) return;
    // The listener holds a Ref, not a bare this, so a click that arrives after the dialog is gone
    // does nothing.
    button->onClick.AddListener([self, action] {
        if (self) (self.Get()->*action)();
    });
}
}  // namespace

void ConfirmDoneUI::Initialize(ScalingSceneManager* manager, PlayerInventory* inventory, std::string hub) {
    sceneManager = manager;
    playerInventory = inventory;
    hubScene = std::move(hub);
    const eng::Ref<ConfirmDoneUI> self(this);
    Wire(returnToBoatButton, self, &ConfirmDoneUI::OnReturnToBoat);
    Wire(nextFishButton, self, &ConfirmDoneUI::OnNextFish);
    Wire(backButton, self, &ConfirmDoneUI::OnBack);
}

void ConfirmDoneUI::OnReturnToBoat() {
    eng::Log::Info("Return to Boat clicked!");
    eng::SceneManager::LoadScene(hubScene);
    eng::Destroy(gameObject());
}

void ConfirmDoneUI::OnNextFish() {
    // With no unscaled fish left the scene is not reloaded; the dialog just closes.
    if (playerInventory && playerInventory->UnscaledHasFish()) {
        eng::Log::Info("Next Fish clicked!");
        eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
    }
    eng::Destroy(gameObject());
}

void ConfirmDoneUI::OnBack() {
    eng::Log::Info("Back clicked!");
    eng::Destroy(gameObject());
}
