/*
 * Plays the hit sound and passes the damage to the FishHealthController stored by Init.
 */
#include "game/fishing/FishPartHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/fishing/FishHealthController.h"

void FishPartHealth::Init(FishHealthController* controller) { fishHealthController = controller; }

void FishPartHealth::dealDamage(float healthValue) {
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("hit", false, false);
    // The sound has already played by now, so a part without a controller is still heard while no
    // health is lost.
    if (!fishHealthController) {
        eng::Log::Warning("{} is a fish part without a live FishHealthController; the hit is lost",
                          gameObject()->name());
        return;
    }
    fishHealthController->dealDamage(healthValue);
}
