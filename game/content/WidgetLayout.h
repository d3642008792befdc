#pragma once
// Small builders for laying widget rectangles out in content code.
#include "engine/core/Math.h"

namespace eng {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace WidgetLayout {
// A rectangle of size placed at one anchor point of its parent, its pivot at position from it.
eng::ui::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f});
// A rectangle over the whole of its parent.
eng::ui::RectTransform* Stretch(const char* name, eng::Transform* parent);
}  // namespace WidgetLayout
