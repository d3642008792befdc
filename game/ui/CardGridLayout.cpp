/*
 * Computes each child's cell from its running index.
 */
#include "game/ui/CardGridLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void CardGridLayout::Rebuild() {
    auto* self = dynamic_cast<eng::ui::RectTransform*>(transform());
    if (!self) return;
    const int perRow = std::max(1, columns);
    int index = 0;
    for (eng::Transform* t : self->children()) {
        auto* child = dynamic_cast<eng::ui::RectTransform*>(t);
        // Skipped before the index moves on, so a hidden child leaves no gap.
        if (!child || !child->gameObject()->activeSelf() || child->gameObject()->isDestroyPending()) continue;
        const int column = index % perRow;
        const int row = index / perRow;
        ++index;
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize);
        const eng::Vec2 pivot = child->pivot();
        // The pivot terms keep the cell's edges in place whatever the pivot. With 3 columns, cells
        // of 100, spacing 10 and a centred pivot, index 4 is column 1, row 1, at (160, -160).
        child->SetAnchoredPosition({column * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
                                    -(row * (cellSize.y + spacing.y)) - cellSize.y * (1 - pivot.y)});
    }
}
