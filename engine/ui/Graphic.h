#pragma once
// The base of what a canvas draws (images, texts). A graphic fills its object's
// RectTransform; a graphic on an object with a plain transform draws nothing and is never hit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {
class Camera;
class DrawContext;
class Sprite;
}  // namespace eng

namespace eng::ui {

class Canvas;
class RectTransform;

// How one drawn frame reaches a graphic: world space of the canvas to frame pixels, and the
// alpha of the canvas groups above it.
struct GraphicDrawFrame {
    DrawContext& context;
    Affine2 worldToPixels;
    float alpha = 1;
};

class Graphic : public Component {
public:
    bool WantsUpdates() const override { return false; }

    Color color = Color::white();
    bool raycastTarget = true;  // the event system can find it under the pointer

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas on the object or above it

    // Set by the widget that drives this graphic's look (a button's tint, a toggle's mark).
    // It multiplies color when drawn and never shows in color itself.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Whether the screen point lies on the graphic; eventCamera as for
    // RectTransformUtility::ScreenPointToLocalPointInRectangle.
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;
    virtual void Draw(GraphicDrawFrame& frame) const = 0;

protected:
    Color DrawColor(const GraphicDrawFrame& frame) const;
    // A quad over local (the rect's own space); uv is the part of the texture, (0, 0) at its
    // top-left. texture nullptr draws the flat colour.
    void DrawQuad(GraphicDrawFrame& frame, const Rect& local, const Rect& uv, const Sprite* texture,
                  Color c) const;

private:
    Color tint_ = Color::white();
};

}  // namespace eng::ui
