/*
 * Reads single pixels as 0 to 1 colours and counts the visible ones, straight from the byte array.
 */
#include "engine/render/Image.h"

namespace eng {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Image::AtScreenPoint(Vec2 screen) const {
    // Screen y runs up and rows run down: with height 10, y 0.5 floors to 0 and reads row 9.
    return At(Mathf::FloorToInt(screen.x), height - 1 - Mathf::FloorToInt(screen.y));
}

int Image::CountVisiblePixels() const {
    int n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] > 0) ++n;
    return n;
}

}  // namespace eng
