/*
 * Ties a drawn widget to its rectangle: the default hit test asks whether the point falls inside
 * that rectangle, and quads go through the object's transform to frame pixels. DrawColor and
 * DrawQuad are the pieces a subclass's Draw can build on.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng::ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

// The frame's alpha scales only the alpha channel: 0.8 in color, 0.5 in the tint and 0.5 in the
// frame give 0.2.
Color Graphic::DrawColor(const GraphicDrawFrame& frame) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * frame.alpha};
}

void Graphic::DrawQuad(GraphicDrawFrame& frame, const Rect& local, const Rect& uv, const Sprite* texture,
                       Color c) const {
    const Affine2 m = frame.worldToPixels * transform()->localToWorld();
    const float x0 = local.x, x1 = local.x + local.width;
    const float y0 = local.y, y1 = local.y + local.height;
    const float u0 = uv.x, u1 = uv.x + uv.width;
    const float v0 = uv.y, v1 = uv.y + uv.height;
    // Local y runs up while v runs down, so the top edge y1 takes v0.
    const DrawVertex v[4] = {
        {m.Apply({x0, y1}), c, {u0, v0}},
        {m.Apply({x1, y1}), c, {u1, v0}},
        {m.Apply({x1, y0}), c, {u1, v1}},
        {m.Apply({x0, y0}), c, {u0, v1}},
    };
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    frame.context.DrawTriangles(v, kQuad, texture);
}

}  // namespace eng::ui
