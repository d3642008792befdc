#pragma once
// Lines its children up from left to right inside its rectangle, with padding around and
// spacing between. Children that are inactive or being destroyed are left out.
//
// Along the row, a child whose width is not controlled keeps its width; with
// childControlWidth the group sets it. Widgets carry no preferred sizes here, so a controlled
// width is 0 plus whatever force-expand hands out: childForceExpandWidth shares the room left
// in the row equally among the children (a child that keeps its width sits in its share by
// childAlignment). Across the row the same holds for heights. When nothing expands, the
// row as a whole is placed by childAlignment.
//
// The group runs whenever its canvas is brought up to date (before pointer events and
// before drawing), and at once through LayoutRebuilder::ForceRebuildLayoutImmediate. A
// disabled group leaves its children where they are.
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/CanvasElement.h"

namespace eng::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component, public ICanvasElement {
public:
    bool WantsUpdates() const override { return false; }

    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children now.
    void Rebuild();
    void CanvasUpdate() override { Rebuild(); }
};

}  // namespace eng::ui
