/*
 * Switches the whole row off before lighting the first upgradCount pips, so 2 of 5 leaves pips 0
 * and 1 on.
 */
#include "game/ui/UIProgress.h"

void UIProgress::Refresh(int upgradCount) {
    if (upgradCount < 0 || static_cast<size_t>(upgradCount) > gameObjects.size()) return;
    for (const auto& pip : gameObjects)
        if (pip) pip->SetActive(false);
    for (int i = 0; i < upgradCount; ++i)
        if (eng::GameObject* pip = gameObjects[static_cast<size_t>(i)].Get()) pip->SetActive(true);
}
