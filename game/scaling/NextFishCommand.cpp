/*
 * Asks the scaling scene's manager to finish the current fish; without a player inventory it does
 * nothing, and without a manager it only warns.
 */
#include "game/scaling/NextFishCommand.h"

#include "engine/core/Log.h"
#include "game/core/PlayerInventory.h"
#include "game/scaling/ScalingSceneManager.h"

void NextFishCommand::OnExecute() {
    if (!PlayerInventory::Instance) return;
    eng::Log::Info("切换下一条鱼");
    if (!ScalingSceneManager::Instance) {
        eng::Log::Warning("No scaling scene controller; there is no fish to finish");
        return;
    }
    ScalingSceneManager::Instance->SetFishScaledValue();
}
