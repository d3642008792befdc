#pragma once
// Pictures of the current scene without a window: the same renderer as the window, drawing
// through SDL's software renderer into a surface. Works with no display at all
// (SDL_VIDEODRIVER=dummy), so CI can look at frames. While a picture is drawn the screen size
// reads its width x height, or the frame in its middle when it is wider than
// Screen::widestAspect allows.
#include <string>

#include "engine/render/Image.h"

namespace eng {

namespace Offscreen {
// The scene of the current engine context as it stands now. Empty (logged) if SDL cannot draw.
Image RenderFrame(int width, int height);
// Runs one engine step and keeps the picture its Render phase drew: frame N exactly as a
// window would have shown it (after the frame's updates, before its end-of-frame destroys).
Image StepAndCapture(int width, int height);
bool SavePng(const Image& image, const std::string& path);  // false (logged) on failure
bool RenderToPng(const std::string& path, int width, int height);  // RenderFrame, then SavePng
}  // namespace Offscreen

}  // namespace eng
