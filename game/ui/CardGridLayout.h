#pragma once
// Lines its children up in a grid of equal cells, left to right and then top to bottom,
// starting at the top-left corner of its rectangle, with spacing between cells. Children
// that are inactive or being destroyed are left out. It runs whenever its canvas is brought
// up to date, like the horizontal layout group.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasElement.h"

class CardGridLayout : public eng::Component, public eng::ui::ICanvasElement {
public:
    bool WantsUpdates() const override { return false; }

    eng::Vec2 cellSize{100, 100};
    eng::Vec2 spacing{0, 0};
    int columns = 1;  // 1 at least

    // Places the children now.
    void Rebuild();
    void CanvasUpdate() override { Rebuild(); }
};
