#pragma once
// A wide polyline through a list of points, its width and colour blended from start to end
// along its length.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    float startWidth = 1.0f;  // world units
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;  // false: positions are in the object's own space

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);  // an index out of range is logged and skipped
    Vec3 GetPosition(int index) const;

    void Draw(RenderFrame& frame) const override;
};

}  // namespace eng
