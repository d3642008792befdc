#pragma once
// The finger on the screen, in the pointer's pixels: each move is one frame.
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Taps {

inline void PointerTo(eng::Engine& engine, eng::Vec2 at, bool down) {
    eng::Pointer::current().SetPosition(at);
    eng::Pointer::current().SetPressed(down);
    engine.Step();
}

inline void TapAt(eng::Engine& engine, eng::Vec2 at) {
    PointerTo(engine, at, true);
    PointerTo(engine, at, false);
}

// Where the active widget of that name sits on the screen; nothing when none is shown.
inline std::optional<eng::Vec2> WidgetCentre(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    if (!go) return std::nullopt;
    if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
    eng::Vec2 corners[4];
    static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

// Taps the widget; false when none of that name is shown.
inline bool TapWidget(eng::Engine& engine, const char* name) {
    const std::optional<eng::Vec2> at = WidgetCentre(name);
    if (!at) return false;
    TapAt(engine, *at);
    return true;
}

}  // namespace Taps
