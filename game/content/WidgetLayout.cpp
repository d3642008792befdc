#include "game/content/WidgetLayout.h"

#include "engine/ui/RectTransform.h"

namespace WidgetLayout {

eng::ui::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                             eng::Vec2 size, eng::Vec2 pivot) {
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

eng::ui::RectTransform* Stretch(const char* name, eng::Transform* parent) {
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

}  // namespace WidgetLayout
