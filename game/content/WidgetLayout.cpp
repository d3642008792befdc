/*
 * Creates the rectangles of the interface and puts components on them. Rect and Span make a new
 * child under a parent, and the other builders either go through them or add a component to a
 * rectangle they are given. Each returns what it made, so that a caller can go on adjusting it or
 * nest more inside.
 */
#include "game/content/WidgetLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace WidgetLayout {

// Both anchors are the same point, so the size delta is the size itself and does not follow the
// parent's. For example, anchor {0.5, 1}, position {0, -50} and size {460, 60} with the centre
// pivot cover 20 to 80 below the parent's top.
eng::ui::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, eng::Vec2 pivot) {
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

eng::ui::RectTransform* Span(const char* name, eng::Transform* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax) {
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    // Zero offsets put the edges right on the anchors, so the rectangle follows its parent's size:
    // {0, 0} to {1, 0.5} is always the lower half.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

eng::ui::RectTransform* Stretch(const char* name, eng::Transform* parent) { return Span(name, parent, {0, 0}, {1, 1}); }

eng::ui::Image* Picture(eng::ui::RectTransform* rect, const std::string& sprite, eng::Color color) {
    auto* image = rect->gameObject()->AddComponent<eng::ui::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

eng::ui::Image* Decoration(eng::ui::RectTransform* rect, const std::string& sprite, eng::Color color) {
    eng::ui::Image* image = Picture(rect, sprite, color);
    image->raycastTarget = false;
    return image;
}

eng::ui::Text* Label(eng::ui::RectTransform* rect, const std::string& text, int fontSize, eng::TextAnchor alignment,
                     eng::Color color) {
    auto* label = rect->gameObject()->AddComponent<eng::ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Lets a caption lie over a button without catching the tap meant for it.
    label->raycastTarget = false;
    return label;
}

eng::ui::Button* PictureButton(const char* name, eng::Transform* parent, const std::string& sprite, eng::Vec2 anchor,
                               eng::Vec2 position, eng::Vec2 size) {
    eng::ui::RectTransform* rect = Rect(name, parent, anchor, position, size);
    // Picture rather than Decoration: the image must stay a raycast target for the button to be
    // tapped.
    Picture(rect, sprite);
    return rect->gameObject()->AddComponent<eng::ui::Button>();
}

eng::ui::Text* Caption(eng::ui::Button* button, const std::string& text, int fontSize, eng::Vec2 size) {
    return Label(Rect("Label", button->transform(), {0.5f, 0.5f}, {0, 0}, size), text, fontSize,
                 eng::TextAnchor::MiddleCenter, kWhite);
}

eng::ui::HorizontalLayoutGroup* Row(eng::ui::RectTransform* rect, float spacing, eng::TextAnchor alignment) {
    auto* layout = rect->gameObject()->AddComponent<eng::ui::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = alignment;
    // With control and forced expansion both off, the row only places its children; their sizes
    // stay as set, and spare width is not shared out among them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return layout;
}

}  // namespace WidgetLayout
