#pragma once
// Draws a sprite from the catalogue at the object's transform, tinted, optionally mirrored
// around its pivot, optionally through a material effect.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // a name in the sprite catalogue; empty draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::optional<Material> material;  // per instance; none draws the plain sprite
    // The part of the picture drawn, in fractions of its width and height from its lower-left
    // corner (before mirroring); the rest is left out. Two renderers of one sprite with parts
    // side by side draw it in two pieces that can move apart.
    Rect drawnPart{0, 0, 1, 1};

    // World-space box around the drawn sprite; empty at the object's position without one.
    Bounds bounds() const;
    void Draw(RenderFrame& frame) const override;

private:
    // The sprite's corners in world space: top-left, top-right, bottom-right, bottom-left.
    void WorldCorners(const Sprite& s, Vec2 out[4]) const;
};

}  // namespace eng
