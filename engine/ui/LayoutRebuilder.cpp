/*
 * Refreshes a branch's rectangles first, then runs its layout groups from the top down, so that
 * nested groups measure the sizes their parents have just set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {

void RebuildGroups(GameObject* go) {
    // Checked at each level, so an inactive object's whole branch is skipped.
    if (!go->activeInHierarchy()) return;
    for (HorizontalLayoutGroup* g : go->GetComponents<HorizontalLayoutGroup>())
        if (g->enabled()) g->Rebuild();
    const auto& children = go->transform()->children();
    for (size_t i = 0; i < children.size(); ++i) RebuildGroups(children[i]->gameObject());
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    rect->ForceUpdateRectTransforms();
    RebuildGroups(rect->gameObject());
}

}  // namespace eng::ui
