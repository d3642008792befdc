#pragma once
// Small builders for laying widget rectangles out in content code.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace eng {
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace eng

namespace WidgetLayout {
// A rectangle of size placed at one anchor point of its parent, its pivot at position from it.
eng::ui::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f});
// A rectangle over the whole of its parent.
eng::ui::RectTransform* Stretch(const char* name, eng::Transform* parent);
// An image of sprite in colour on rect.
eng::ui::Image* Picture(eng::ui::RectTransform* rect, const std::string& sprite, eng::Color color = {1, 1, 1, 1});
// A text on rect that never takes a tap meant for what lies under it.
eng::ui::Text* Label(eng::ui::RectTransform* rect, const std::string& text, int fontSize, eng::TextAnchor alignment,
                     eng::Color color);
// A picture that is a button, placed as Rect places it.
eng::ui::Button* PictureButton(const char* name, eng::Transform* parent, const std::string& sprite, eng::Vec2 anchor,
                               eng::Vec2 position, eng::Vec2 size);
}  // namespace WidgetLayout
