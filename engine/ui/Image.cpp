/*
 * Works out the rectangle to paint, then offers it to a material effect and, if that draws
 * nothing, sends it to DrawQuad with the matching part of the sprite. Aspect fitting comes before
 * both; the fill cut applies only to the quad.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MaterialEffects.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {

Rect FitAspect(Rect r, float aspect, Vec2 pivot) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The tighter side decides: 200 by 100 with aspect 1 becomes 100 by 100, and a pivot of 0.5
    // moves x by 50.
    const float w = std::min(r.width, r.height * aspect);
    const float h = w / aspect;
    // Shrink towards the pivot, as the rectangle would if it were that size.
    return {r.x + (r.width - w) * pivot.x, r.y + (r.height - h) * pivot.y, w, h};
}

}  // namespace

void Image::Draw(GraphicDrawFrame& frame) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Sprite* s = SpriteCatalogue::Get(sprite);
    Rect r = rt->rect();
    if (preserveAspect && s && s->size().y > 0) r = FitAspect(r, s->size().x / s->size().y, rt->pivot());

    if (material && !material->effect.empty()) {
        const Affine2 m = frame.worldToPixels * transform()->localToWorld();
        const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.width, r.y + r.height});
        // The transform to pixels can swap the order of the corners, so they are sorted to keep
        // width and height from going negative.
        const Rect pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (MaterialEffects::Draw(frame.context, *material, pixels, DrawColor(frame))) return;
    }

    // The visible part, as fractions of the rectangle from its bottom-left.
    float nx0 = 0, nx1 = 1, ny0 = 0, ny1 = 1;
    if (type == ImageType::Filled) {
        if (fillAmount_ <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == 1) nx0 = 1 - fillAmount_;
            else nx1 = fillAmount_;
        } else {
            if (fillOrigin == 1) ny0 = 1 - fillAmount_;
            else ny1 = fillAmount_;
        }
    }
    // Filled vertically from the bottom at 0.25, local is the lowest quarter and uv starts at v
    // 0.75 with height 0.25.
    const Rect local{r.x + nx0 * r.width, r.y + ny0 * r.height, (nx1 - nx0) * r.width, (ny1 - ny0) * r.height};
    // Texture rows run from the top.
    const Rect uv{nx0, 1 - ny1, nx1 - nx0, ny1 - ny0};
    DrawQuad(frame, local, uv, s, DrawColor(frame));
}

}  // namespace eng::ui
