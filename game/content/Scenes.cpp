#include "game/content/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/HubScene.h"
#include "game/content/ScalingContent.h"
#include "game/content/ScalingScreenContent.h"
#include "game/content/StartScene.h"

namespace Scenes {

void RegisterBuildList() {
    eng::SceneManager::AddToBuild(kStart, &StartScene::Build);
    eng::SceneManager::AddToBuild(kHub, &HubScene::Build);
    eng::SceneManager::AddToBuild(kScaling, [] { BuildScalingScene(&ScalingScreenContent::BuildScalingScreen); });
}

}  // namespace Scenes
