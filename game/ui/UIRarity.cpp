/*
 * Rebuilds the star row on each call, clearing the children of Node and then instantiating one
 * Prefab per rarity point.
 */
#include "game/ui/UIRarity.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/TransformEx.h"

void UIRarity::SetRarity(int rarity, bool isLocked) {
    eng::Transform* node = Node.Get();
    if (!node) {
        eng::Log::Warning("UIRarity on \"{}\" has no star row", gameObject()->name());
        return;
    }
    TransformEx::RemoveAllChilden(node);
    // The old stars are already cleared here, so a missing template leaves the row empty.
    if (!Prefab) return;
    for (int i = 0; i < rarity; ++i) {
        eng::GameObject* star = eng::Instantiate(Prefab.Get(), node, false);
        star->SetActive(true);
        if (auto* image = star->GetComponent<eng::ui::Image>()) image->sprite = isLocked ? StarLocked : Star;
    }
}
