/*
 * On waking, gives each part in the list a pointer back to this controller, skipping the empty
 * entries.
 */
#include "game/fishing/FishHealthController.h"

#include "game/fishing/FishPartHealth.h"

void FishHealthController::Awake() {
    FishHealth::Awake();
    for (const auto& part : partHealths)
        if (part) part->fishHealthController = this;
}
