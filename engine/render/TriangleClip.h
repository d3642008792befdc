#pragma once
// Cutting triangles down to a rectangle, and into tiles. SDL's software renderer overflows
// (and crashes) on textured triangles whose area on screen is large next to their texture's,
// which a sprite as large as the view or larger makes; it is handed only the part inside the
// frame, cut into tiles small enough to be safe.
#include <span>
#include <vector>

#include "engine/render/DrawContext.h"

namespace eng {

// True when ClipTriangles would hand the triangles back as they are: every index in range,
// every vertex inside rect, and (with a tile size) all of them within tile x tile pixels.
bool FitsUncut(std::span<const DrawVertex> vertices, std::span<const int> indices, Rect rect, float tile);

// The parts of the triangles inside rect, as triangles again, appended to outVertices and
// outIndices; with a tile size above zero each part is also cut along a grid of that many
// pixels from rect's corner. Colours and texture coordinates are interpolated along the cuts,
// so the picture is unchanged. Triangles with an index out of range or a position that is not
// finite are dropped; trailing indices that make no whole triangle are ignored.
void ClipTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, Rect rect, float tile,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices);

}  // namespace eng
