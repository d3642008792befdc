#include "game/scaling/KnifeMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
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

float KnifeMovement::GetMouseSpeed() const { return mouseSpeedScript ? mouseSpeedScript->GetMouseSpeed() : 0.0f; }

bool KnifeMovement::MoveLeftToRight() const { return !mouseSpeedScript || mouseSpeedScript->IsMovingLeftToRight(); }

void KnifeMovement::Start() { mouseSpeedScript = eng::FindObjectOfType<MouseSpeed>(); }

void KnifeMovement::Update() {
    if (eng::GameObject::Find(kConfirmDialogName)) return;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 world = camera->ScreenToWorldPoint(eng::Pointer::current().position());
    transform()->SetPosition({world.x, world.y, 0});
}
