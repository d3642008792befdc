#pragma once
// An RGBA picture in memory: 8 bits a channel, straight (not premultiplied) alpha, rows from
// the top like a PNG. Rasterised sprites and rendered frames both come as one.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel (x, y) counted from the top-left; outside the picture reads clear.
    Color At(int x, int y) const;
    // The pixel under a point in screen pixels (origin bottom-left, as the camera maps them).
    Color AtScreenPoint(Vec2 screen) const;
    int CountVisiblePixels() const;  // alpha above zero
};

}  // namespace eng
