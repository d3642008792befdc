#pragma once
// The base of everything drawn in world space. Renderers are data: the scene renderer visits
// the enabled ones of active objects each drawn frame, by sorting layer, then sorting order,
// then hierarchy order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class DrawContext;

// One drawn frame as a renderer sees it.
struct RenderFrame {
    DrawContext& context;
    Affine2 worldToScreen;   // world units to frame pixels
    float pixelsPerUnit;     // how many frame pixels one world unit spans
};

class Renderer : public Component {
public:
    bool WantsUpdates() const override { return false; }
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(RenderFrame& frame) const = 0;
};

// The order of the sorting layers, back to front. Only "Default" exists until the game names
// its layers; an unknown name is warned about once and sorts as "Default".
namespace SortingLayers {
void Define(std::vector<std::string> backToFront);
int Value(const std::string& name);
}  // namespace SortingLayers

}  // namespace eng
