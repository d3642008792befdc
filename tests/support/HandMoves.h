#pragma once
// What a player's hand does, for the whole-game tests: where a widget is to tap, where to
// steer the hook, and the rows of knife strokes that scrape a board fish clean.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/fishing/FishHealth.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"

namespace HandMoves {

// The middle of a shown widget on the screen, in the pointer's pixels; none when it is not shown.
inline std::optional<eng::Vec2> WidgetCentre(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
    eng::Vec2 corners[4];
    static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

// The fish nearest to a point; none when the sea is empty.
inline std::optional<eng::Vec2> NearestFish(eng::Vec2 from) {
    std::optional<eng::Vec2> best;
    for (FishHealth* fish : eng::FindObjectsOfType<FishHealth>()) {
        const eng::Vec2 at = fish->transform()->position().xy();
        if (!best || (at - from).sqrMagnitude() < (*best - from).sqrMagnitude()) best = at;
    }
    return best;
}

// Which way the sinking hook must turn to face target: +1 counter-clockwise (the right
// button or key), -1 clockwise (the left one), 0 on course.
inline int TurnTowards(const eng::Transform& hook, eng::Vec2 target, float deadZone) {
    const eng::Vec2 down = -hook.up();
    const eng::Vec2 toTarget = (target - hook.position().xy()).normalized();
    const float cross = down.x * toTarget.y - down.y * toTarget.x;
    return cross > deadZone ? 1 : cross < -deadZone ? -1 : 0;
}

// One knife stroke across the fish, in screen pixels: from left of the tail to past the head.
struct Stroke {
    eng::Vec2 from, to;
};
// Rows 0.2 apart over every scale of the fish; empty when it has none.
inline std::vector<Stroke> ScrapeRows(const ScaleContoller& fish) {
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    for (ScaleHealth* scale : fish.GetComponentsInChildren<ScaleHealth>()) {
        const eng::Vec3 at = scale->transform()->position();
        low = std::min(low, at.y), high = std::max(high, at.y);
        left = std::min(left, at.x), right = std::max(right, at.x);
    }
    std::vector<Stroke> rows;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return rows;
    for (float y = low; y <= high + 0.01f; y += 0.2f)
        rows.push_back({camera->WorldToScreenPoint({left - 2.5f, y}), camera->WorldToScreenPoint({right + 1.0f, y})});
    return rows;
}

}  // namespace HandMoves
