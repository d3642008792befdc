/*
 * Places a row in two passes, one for each axis. The pass along x first sums what the children
 * need, turns leftover width into either one offset for the whole row or equal extra width per
 * cell, then steps a position from child to child. The pass along y fits each child on its own.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {

struct ChildSize {
    float min = 0, preferred = 0, flexible = 0;
};

// A controlled child counts as size 0 and lives off its flexible share; an uncontrolled one
// reports its sizeDelta as both min and preferred.
ChildSize SizeOf(const RectTransform& child, int axis, bool control, bool forceExpand) {
    ChildSize s;
    if (!control) s.min = s.preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    if (forceExpand) s.flexible = 1;
    return s;
}

float AlignmentOnAxis(TextAnchor a, int axis) {
    // The value splits into row times 3 plus column: 5 gives 5 % 3 = 2, so 1 along x, and 5 / 3 =
    // 1, so 0.5 along y.
    const int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

// Children are placed from the parent's top-left corner: pos runs right along x and down
// along y, as layouts are written.
void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on one point the parent's size drops out, so sizeDelta is the child's full
    // size.
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child.sizeDelta();
    Vec2 anchored = child.anchoredPosition();
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * child.pivot().x;
    } else {
        sizeDelta.y = size;
        // Anchored y points up, hence the minus: pos 10, size 40 and pivot 0.5 give -10 - 20 =
        // -30.
        anchored.y = -pos - size * (1 - child.pivot().y);
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace

void HorizontalLayoutGroup::Rebuild() {
    auto* self = CachedCast<RectTransform>(transform());
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* t : self->children())
        if (auto* rt = CachedCast<RectTransform>(t); rt && rt->gameObject()->activeSelf() &&
                                                        !rt->gameObject()->isDestroyPending())
            children.push_back(rt);
    const Rect area = self->rect();

    // Along the row.
    {
        const float paddingAlong = padding.left + padding.right;
        float totalMin = paddingAlong, totalPreferred = paddingAlong, totalFlexible = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            const ChildSize s = SizeOf(*children[i], 0, childControlWidth, childForceExpandWidth);
            const float gap = i > 0 ? spacing : 0;
            totalMin += s.min + gap;
            totalPreferred += s.preferred + gap;
            totalFlexible += s.flexible;
        }
        float pos = padding.left;
        float perFlexible = 0;
        // A row 300 wide with padding 10 on each side, spacing 5 and three controlled, expanding
        // children has a preferred total of 30 and a surplus of 270, so cells of 90 start at 10,
        // 105 and 200. Without a surplus the row starts at the left padding and may run past the
        // right edge.
        const float surplus = area.width - totalPreferred;
        if (surplus > 0) {
            if (totalFlexible == 0)
                pos = padding.left + surplus * AlignmentOnAxis(childAlignment, 0);
            else
                perFlexible = surplus / totalFlexible;
        }
        const float minToPreferred =
            totalMin != totalPreferred ? Mathf::Clamp01((area.width - totalMin) / (totalPreferred - totalMin)) : 0;
        for (RectTransform* child : children) {
            const ChildSize s = SizeOf(*child, 0, childControlWidth, childForceExpandWidth);
            const float cell = Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
            if (childControlWidth)
                SetChildAlongAxis(*child, 0, pos, cell);
            else
                SetChildAlongAxis(*child, 0, pos + (cell - child->sizeDelta().x) * AlignmentOnAxis(childAlignment, 0),
                                  child->sizeDelta().x);
            pos += cell + spacing;
        }
    }

    // Across the row.
    {
        const float paddingAcross = padding.top + padding.bottom;
        const float inner = area.height - paddingAcross;
        const float align = AlignmentOnAxis(childAlignment, 1);
        for (RectTransform* child : children) {
            const ChildSize s = SizeOf(*child, 1, childControlHeight, childForceExpandHeight);
            // With height 100, padding 10 above and below and an expanding child that keeps its
            // height of 30, required is 80 and start is 10; centred, the child lands at 10 + 50 *
            // 0.5 = 35.
            const float most = s.flexible > 0 ? area.height : s.preferred;
            const float required = inner < s.min ? s.min : (inner > most ? most : inner);
            const float start = padding.top + (area.height - required - paddingAcross) * align;
            if (childControlHeight)
                SetChildAlongAxis(*child, 1, start, required);
            else
                SetChildAlongAxis(*child, 1, start + (required - child->sizeDelta().y) * align, child->sizeDelta().y);
        }
    }
}

}  // namespace eng::ui
