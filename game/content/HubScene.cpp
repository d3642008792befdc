#include "game/content/HubScene.h"

#include "engine/core/Engine.h"
#include "game/content/StateObjects.h"

namespace HubScene {
void Build() { StateObjects::BuildStateObjects(); }
}  // namespace HubScene
