#include "game/content/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/content/HubScene.h"
#include "game/content/ScalingContent.h"
#include "game/content/ScalingScreenContent.h"
#include "game/content/StartScene.h"

namespace Scenes {

void RegisterBuildList() {
    // Laid out for a phone held upright: a wider window shows the portrait frame between bars,
    // the whole sea and a HUD of the size it has on a phone.
    eng::Screen::SetWidestAspect(kWidestAspect);
    eng::SceneManager::AddToBuild(kStart, &StartScene::Build);
    eng::SceneManager::AddToBuild(kHub, &HubScene::Build);
    eng::SceneManager::AddToBuild(kScaling, [] { BuildScalingScene(&ScalingScreenContent::BuildScalingScreen); });
}

}  // namespace Scenes
