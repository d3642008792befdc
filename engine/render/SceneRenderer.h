#pragma once
// Draws the scene of the current engine context onto a draw context: the main camera's
// background, the world's renderers in draw-list order, then the overlay layers (UI) by their
// sort key. Windows, offscreen pictures and tests all draw through this one path.
namespace eng {

class DrawContext;

namespace SceneRenderer {
void Render(DrawContext& context);
}  // namespace SceneRenderer

}  // namespace eng
