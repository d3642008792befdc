#pragma once
// The builders content code lays widgets out with: rectangles, pictures, labels, buttons and
// rows. Every panel, screen and HUD template is made of these.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace eng {
class Transform;
namespace ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace eng

namespace WidgetLayout {

// The text colours of the panels: dark on light backgrounds, white on buttons.
inline constexpr eng::Color kDark{0.1f, 0.12f, 0.16f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};

// A rectangle of size placed at one anchor point of its parent, its pivot at position from it.
eng::ui::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f});
// A rectangle over the span of its parent between the two anchors.
eng::ui::RectTransform* Span(const char* name, eng::Transform* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax);
// A rectangle over the whole of its parent.
eng::ui::RectTransform* Stretch(const char* name, eng::Transform* parent);
// An image of sprite in colour on rect.
eng::ui::Image* Picture(eng::ui::RectTransform* rect, const std::string& sprite, eng::Color color = kWhite);
// A picture that never takes a tap meant for what lies under it.
eng::ui::Image* Decoration(eng::ui::RectTransform* rect, const std::string& sprite, eng::Color color = kWhite);
// A text on rect that never takes a tap meant for what lies under it.
eng::ui::Text* Label(eng::ui::RectTransform* rect, const std::string& text, int fontSize,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, eng::Color color = kDark);
// A picture that is a button, placed as Rect places it.
eng::ui::Button* PictureButton(const char* name, eng::Transform* parent, const std::string& sprite, eng::Vec2 anchor,
                               eng::Vec2 position, eng::Vec2 size);
// A white caption of size in the middle of button, on a child named "Label".
eng::ui::Text* Caption(eng::ui::Button* button, const std::string& text, int fontSize, eng::Vec2 size);
// A row that lays its children out left to right at their own sizes, spacing apart.
eng::ui::HorizontalLayoutGroup* Row(eng::ui::RectTransform* rect, float spacing, eng::TextAnchor alignment);

}  // namespace WidgetLayout
