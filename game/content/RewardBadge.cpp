/*
 * Hangs a small picture with a VideoIcon component on a button's corner.
 */
#include "game/content/RewardBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WidgetLayout.h"
#include "game/platform/ads/VideoIcon.h"

namespace RewardBadge {
void Add(eng::Transform* button) {
    // Anchored at the top right, so the negative offset moves it 6 units inwards both ways.
    eng::ui::RectTransform* badge = WidgetLayout::Rect(kName, button, {1, 1}, {-6, -6}, {40, 40});
    WidgetLayout::Picture(badge, "kit_video_badge")->raycastTarget = false;
    badge->gameObject()->AddComponent<VideoIcon>();
}
}  // namespace RewardBadge
