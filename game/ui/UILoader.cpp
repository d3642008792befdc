/*
 * Has the panel manager look up its scene objects on waking.
 */
#include "game/ui/UILoader.h"

#include "game/ui/UIManager.h"

namespace Ostrelle::UI {

void UILoader::Awake() { UIManager::Instance().Initialize(); }

}  // namespace Ostrelle::UI
