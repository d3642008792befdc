#pragma once
// Wide polylines as triangle strips, shared by lines and trails.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

struct StripPoint {
    Vec2 position;  // world units
    float width;    // world units
    Color color;
};

// Appends the strip along points (widened in world space, then mapped to frame pixels).
// Joins are mitred, with the mitre held to twice the half width at sharp turns.
void AppendStrip(const std::vector<StripPoint>& points, const Affine2& worldToScreen, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices);

}  // namespace eng
