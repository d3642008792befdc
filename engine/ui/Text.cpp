/*
 * Holds a string, tells registered callbacks when it changes, and draws it into the widget's box
 * in pixels. Drawing does not depend on the callbacks: it reads the current text, rectangle and
 * transform each time.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    // A set from inside a callback stores its text and stops here, which keeps callbacks from
    // recursing.
    if (notifying_) return;
    notifying_ = true;
    // A copy, so callbacks may register or unregister during the loop; one removed meanwhile is
    // still called this round.
    const auto callbacks = dirtyCallbacks_;
    for (const auto& [id, fn] : callbacks) fn();
    notifying_ = false;
}

int Text::RegisterDirtyVerticesCallback(std::function<void()> fn) {
    const int id = nextCallbackId_++;
    dirtyCallbacks_.emplace_back(id, std::move(fn));
    return id;
}

void Text::UnregisterDirtyVerticesCallback(int id) {
    std::erase_if(dirtyCallbacks_, [id](const auto& e) { return e.first == id; });
}

void Text::Draw(GraphicDrawFrame& frame) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const Affine2 m = frame.worldToPixels * transform()->localToWorld();
    const Rect r = rt->rect();
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
                             m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
    // The box is the upright bounds of the four transformed corners, so a rotated widget gets a
    // larger box that encloses it.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Font size follows the vertical scale from canvas units to pixels.
    const float scale = m.ApplyVector({0, 1}).magnitude();
    // A fontSize of 14 at scale 1.5 becomes 21 pixels; a scale small enough to round to 0 draws
    // nothing.
    const int pixels = Mathf::RoundToInt(static_cast<float>(fontSize) * scale);
    if (pixels <= 0) return;
    TextDraw draw;
    draw.text = text_;
    draw.fontSize = pixels;
    draw.color = DrawColor(frame);
    draw.box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    draw.anchor = alignment;
    draw.wrap = wrap;
    frame.context.DrawText(draw);
}

}  // namespace eng::ui
