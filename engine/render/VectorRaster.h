#pragma once
// A small antialiased rasteriser for sprite shapes: exact horizontal coverage on several
// sub-scanlines per pixel row, non-zero winding, source-over compositing. Runs without SDL so
// headless tests can look at sprite pixels.
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/VectorShape.h"

namespace eng {

// Draws the shapes, in order, onto a clear picture of width x height that shows the whole
// design space (view) of the sprite.
Image RasterizeShapes(const std::vector<VectorShape>& shapes, Vec2 view, int width, int height);

// Coverage (0..1 per pixel, rows from the top) of closed contours given in pixels, y down.
// Overlapping contours of the same turning direction add up to their union.
std::vector<float> CoverageOf(const std::vector<std::vector<Vec2>>& contours, int width, int height);

}  // namespace eng
