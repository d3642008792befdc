/*
 * Each frame puts the knife at the pointer's world position, then shifts it just far enough to
 * bring its sprite back inside the visible part of the board. SetKnife stores the knife's data
 * only; damage and speed limit have their own setters and must be set as well.
 */
#include "game/scaling/KnifeMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Knife.h"
#include "game/scaling/MouseSpeed.h"

void KnifeMovement::SetKnife(std::shared_ptr<Knife> newKnife) {
    knife = std::move(newKnife);
    if (!knife) {
        eng::Log::Warning("Knife set: none");
        return;
    }
    eng::Log::Info("Knife set: {} with speed {} and damage {}", knife->DisplayName, knife->maxSpeed, knife->damage);
}

// Without a meter the pointer counts as standing still, which is never above a limit of zero or
// more, so plain scales do not break.
float KnifeMovement::GetMouseSpeed() const { return mouseSpeedScript ? mouseSpeedScript->GetMouseSpeed() : 0.0f; }

bool KnifeMovement::MoveLeftToRight() const { return !mouseSpeedScript || mouseSpeedScript->IsMovingLeftToRight(); }

void KnifeMovement::Start() { mouseSpeedScript = eng::FindObjectOfType<MouseSpeed>(); }

void KnifeMovement::Update() {
    // The knife stays at its last place for as long as an object of this name is found.
    if (eng::GameObject::Find(kConfirmDialogName)) return;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 world = camera->ScreenToWorldPoint(eng::Pointer::current().position());
    transform()->SetPosition({world.x, world.y, 0});
    // Must follow the move, since the correction is worked out from the sprite's bounds at the new
    // place.
    KeepOnTheBoard(*camera);
}

void KnifeMovement::KeepOnTheBoard(const eng::Camera& camera) {
    const eng::SpriteRenderer* area = board.Get();
    const eng::SpriteRenderer* drawn = GetComponentInChildren<eng::SpriteRenderer>();
    if (!area || !drawn || !area->isActiveAndEnabled() || drawn == area) return;
    // The board as far as it is in view.
    const eng::Vec2 viewMin = camera.ScreenToWorldPoint({0, 0});
    const eng::Vec2 viewMax =
        camera.ScreenToWorldPoint({static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())});
    const eng::Bounds onBoard = area->bounds();
    // The overlap of board and view: a board from -3 to 3 seen through a view from -2 to 4 leaves
    // -2 to 3.
    const eng::Vec2 low{std::max(onBoard.min().x, viewMin.x), std::max(onBoard.min().y, viewMin.y)};
    const eng::Vec2 high{std::min(onBoard.max().x, viewMax.x), std::min(onBoard.max().y, viewMax.y)};
    const eng::Bounds knifeBox = drawn->bounds();
    // Gives the distance to move on one axis. In a range of -2 to 3, a knife spanning 2.5 to 3.5
    // gets 3 - 3.5 = -0.5.
    auto shift = [](float lowEdge, float highEdge, float from, float to) {
        if (to - from > highEdge - lowEdge) return 0.5f * (lowEdge + highEdge) - 0.5f * (from + to);  // too big: centred
        if (from < lowEdge) return lowEdge - from;
        if (to > highEdge) return highEdge - to;
        return 0.0f;
    };
    const float dx = shift(low.x, high.x, knifeBox.min().x, knifeBox.max().x);
    const float dy = shift(low.y, high.y, knifeBox.min().y, knifeBox.max().y);
    if (dx == 0 && dy == 0) return;
    const eng::Vec3 at = transform()->position();
    transform()->SetPosition({at.x + dx, at.y + dy, at.z});
}
