/*
 * Turns one catalogue sprite into four world-space corners and from them makes either a bounding
 * box or a draw call. Both paths share the corner routine, so the box matches what is drawn,
 * mirroring and partial pictures included. Drawing maps the corners to frame pixels and offers
 * their box to the material effect first; two textured triangles follow only if no effect took
 * over. Positions, texture coordinates and indices all rely on the same corner order.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"

namespace eng {

void SpriteRenderer::WorldCorners(const Sprite& s, Vec2 out[4]) const {
    const Rect whole = s.localRect();
    // Cut before mirroring: with a local box from -0.5 to 0.5, the right half spans 0 to 0.5, and
    // flipX then moves it to 0 to -0.5.
    const Rect r{whole.x + drawnPart.x * whole.width, whole.y + drawnPart.y * whole.height, drawnPart.width * whole.width,
                 drawnPart.height * whole.height};
    const float fx = flipX ? -1.0f : 1.0f;
    const float fy = flipY ? -1.0f : 1.0f;
    const Affine2 m = transform()->localToWorld();
    out[0] = m.Apply({r.x * fx, (r.y + r.height) * fy});
    out[1] = m.Apply({(r.x + r.width) * fx, (r.y + r.height) * fy});
    out[2] = m.Apply({(r.x + r.width) * fx, r.y * fy});
    out[3] = m.Apply({r.x * fx, r.y * fy});
}

Bounds SpriteRenderer::bounds() const {
    if (sprite.empty()) return {transform()->position().xy(), {}};
    // A name that is not found still gets a box, sized by the placeholder.
    const Sprite* s = SpriteCatalogue::Find(sprite);
    Vec2 c[4];
    WorldCorners(s ? *s : SpriteCatalogue::Placeholder(), c);
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax(lo, hi);
}

void SpriteRenderer::Draw(RenderFrame& frame) const {
    const Sprite* s = SpriteCatalogue::Get(sprite);
    if (!s) return;
    Vec2 world[4];
    WorldCorners(*s, world);
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = frame.worldToScreen.Apply(world[i]);

    if (material && !material->effect.empty()) {
        Vec2 lo = screen[0], hi = screen[0];
        for (Vec2 p : screen) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The effect receives only the upright box around the corners, not the corners themselves.
        if (MaterialEffects::Draw(frame.context, *material, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, color)) return;
        if (Engine::Get().Service<RenderService>().FirstTime("effect:" + material->effect))
            Log::Warning("Material effect \"{}\" is unknown; the plain sprite is drawn", material->effect);
    }

    // Texture coordinates start at the picture's top-left.
    const float u0 = drawnPart.x, u1 = drawnPart.x + drawnPart.width;
    // v runs downwards while drawnPart.y runs upwards: the lower half (y 0, height 0.5) gives v0 =
    // 0.5 and v1 = 1.
    const float v0 = 1 - (drawnPart.y + drawnPart.height), v1 = 1 - drawnPart.y;
    const DrawVertex v[4] = {
        {screen[0], color, {u0, v0}},
        {screen[1], color, {u1, v0}},
        {screen[2], color, {u1, v1}},
        {screen[3], color, {u0, v1}},
    };
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    frame.context.DrawTriangles(v, kQuad, s);
}

}  // namespace eng
