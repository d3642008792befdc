#pragma once
// The renderers to draw this frame, back to front: every enabled renderer on an active
// object, sorted by sorting layer, then sorting order, then hierarchy order (a parent before
// its children, siblings in order, root objects in the order they were made).
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

std::vector<const Renderer*> BuildDrawList();

}  // namespace eng
