#pragma once
// Laying a branch out at once, for code that reads positions in the frame it changed them.
namespace eng::ui {

class RectTransform;

namespace LayoutRebuilder {
// Lays rect and everything below it out now: rectangles, then every enabled layout group of
// an active object, parents first.
void ForceRebuildLayoutImmediate(RectTransform* rect);
}  // namespace LayoutRebuilder

}  // namespace eng::ui
