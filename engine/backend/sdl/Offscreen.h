#pragma once
// Pictures of the current scene without a window: the same renderer as the window, drawing
// through SDL's software renderer into a surface. Works with no display at all
// (SDL_VIDEODRIVER=dummy), so CI can look at frames.
#include <string>

#include "engine/render/Image.h"

namespace eng {

namespace Offscreen {
// The scene of the current engine context as it stands now, width x height pixels. The
// screen size reads width x height while it is drawn. Empty (logged) if SDL cannot draw.
Image RenderFrame(int width, int height);
bool SavePng(const Image& image, const std::string& path);  // false (logged) on failure
bool RenderToPng(const std::string& path, int width, int height);
}  // namespace Offscreen

}  // namespace eng
