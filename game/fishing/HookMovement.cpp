/*
 * Moves the hook in the physics step, either steered or homing, by setting the velocity of its
 * rigid body. Start finds the body and registers the speed keys, whose handlers ease moveSpeed
 * towards a multiple of originSpeed. While isRetracting is false, FixedUpdate turns the hook and
 * then sinks it; RetractHook sets the flag, and from the next step Home takes over both velocity
 * and angle.
 */
#include "game/fishing/HookMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/InputManager.h"

namespace {
constexpr float kBaseSpeed = 5.5f;
constexpr float kSpeedUpFactor = 2.5f;
constexpr float kSpeedDownFactor = 0.2f;
constexpr float kEasePerFrame = 0.02f;  // share of the remaining gap closed each frame
constexpr float kFloorRay = 1.0f;
constexpr float kTurnDeadZone = 0.1f;

bool Held(const eng::InputAction* action) { return action && action->IsPressed(); }
}  // namespace

void HookMovement::Start() {
    moveSpeed = kBaseSpeed;
    originSpeed = kBaseSpeed;
    setupRigidBody();
    AddInputHandlers();
}

void HookMovement::setupRigidBody() {
    rigidBody = GetComponent<eng::Rigidbody2D>();
    if (!rigidBody) {
        eng::Log::Error("{} has no Rigidbody2D: the hook cannot move", gameObject()->name());
        return;
    }
    rigidBody->SetGravityScale(0);
}

void HookMovement::AddInputHandlers() {
    // A second call would register each handler twice.
    if (!rt_.inputHandlers.empty()) return;
    auto player = InputManager::InputControls().Player();
    auto listen = [this](eng::InputAction* action, eng::InputAction::Event eng::InputAction::*phase, auto handler) {
        if (!action) return;
        // The callbacks hold a plain this pointer, so OnDestroy must unregister them before the
        // hook goes.
        rt_.inputHandlers.push_back(
            (action->*phase).Register([this, handler](const eng::InputAction::CallbackContext&) { (this->*handler)(); }));
    };
    listen(player.SpeedUp(), &eng::InputAction::started, &HookMovement::SpeedUp);
    listen(player.SpeedDown(), &eng::InputAction::started, &HookMovement::SpeedDown);
    listen(player.SpeedUp(), &eng::InputAction::canceled, &HookMovement::ResetSpeed);
    listen(player.SpeedDown(), &eng::InputAction::canceled, &HookMovement::ResetSpeed);
}

void HookMovement::RemoveInputHandlers() {
    for (const auto& handle : rt_.inputHandlers) handle.UnRegister();
    rt_.inputHandlers.clear();
}

void HookMovement::OnDestroy() { RemoveInputHandlers(); }

void HookMovement::RetractHook(eng::Transform* targetRetractionPoint) {
    retractionPoint = targetRetractionPoint;
    isRetracting = true;
}

void HookMovement::EnableControls() { isRetracting = false; }

// With the base of 5.5 the targets are 13.75 when speeding up and 1.1 when slowing down.
void HookMovement::SpeedUp() { ChangeSpeed(originSpeed * kSpeedUpFactor); }
void HookMovement::SpeedDown() { ChangeSpeed(originSpeed * kSpeedDownFactor); }
void HookMovement::ResetSpeed() { ChangeSpeed(originSpeed); }

void HookMovement::ChangeSpeed(float targetSpeed) {
    eng::Log::Info("目标速度：{}", targetSpeed);
    // Two easings running together would pull moveSpeed towards different targets, so the old one
    // ends first.
    eng::Routines::Stop(rt_.easing);
    rt_.easing = {};
    rt_.easing = eng::Routines::Start(this, CoChangeSpeed(targetSpeed));
}

eng::Task HookMovement::CoChangeSpeed(float targetSpeed) {
    while (!eng::Mathf::Approximately(moveSpeed, targetSpeed)) {
        // From 5.5 towards 13.75 the first frame adds 0.165, giving 5.665; later steps shrink with
        // the gap.
        moveSpeed += (targetSpeed - moveSpeed) * kEasePerFrame;
        co_await eng::NextFrame();
    }
}

void HookMovement::FixedUpdate() {
    if (!rigidBody) return;
    if (isRetracting) {
        Home();
        return;
    }
    Turn();
    Sink();
}

void HookMovement::Home() {
    eng::Vec3 toPoint;
    // Without a retraction point the offset stays zero, and so does the velocity: the hook halts
    // instead of flying off.
    if (retractionPoint) toPoint = retractionPoint->position() - transform()->position();
    const float length = toPoint.magnitude();
    const eng::Vec3 direction = length > 1e-5f ? toPoint * (1.0f / length) : eng::Vec3{};
    // The direction is normalised with depth included, so a depth gap slows travel in the plane:
    // an offset of (3, 0, 4) at speed 5 gives 3 units per second along x.
    const eng::Vec2 velocity = eng::Vec2{direction.x, direction.y} * retractionSpeed;
    moveDirection = velocity;
    rigidBody->SetVelocity(velocity);
    // The body is placed on the new angle before the step integrates it, so a turn still held
    // from steering would swing the nose off the travel: homing does no turning of its own.
    rigidBody->SetAngularVelocity(0);
    // The nose is the up axis, which points at 90 degrees when unrotated. Travel straight up
    // therefore gives rotation 0, and travel to the left gives 180 - 90 = 90.
    rigidBody->MoveRotation(std::atan2(velocity.y, velocity.x) * eng::Mathf::Rad2Deg - 90.0f);
}

void HookMovement::Turn() {
    auto player = InputManager::InputControls().Player();
    float turn = 0;
    if (Held(player.MoveRight())) turn += 1;
    if (Held(player.MoveLeft())) turn -= 1;
    // Both keys held cancel out. A positive turn is counter-clockwise, which swings the down axis,
    // and so the course, to the right.
    rigidBody->SetAngularVelocity(std::fabs(turn) > kTurnDeadZone ? turn * rotationSpeed : 0.0f);
}

void HookMovement::Sink() {
    eng::Transform* t = transform();
    const eng::Vec3 position = t->position();
    const eng::Vec2 down = -t->up();
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(position.xy(), down, kFloorRay, obstacles.value);
    eng::Log::Debug("hook ray: {}", hit ? hit.collider->gameObject()->name() : std::string("null"));

    // A hit at y = -12 is ignored, one at y = -16 stops the hook. Turn has already run, so a
    // resting hook can still be steered until its ray misses the floor.
    if (hit && position.y <= kFloorDepth) {
        moveDirection = eng::Vec2::zero();
        rigidBody->SetVelocity(eng::Vec2::zero());
        return;
    }
    const eng::Vec2 velocity = down * moveSpeed;
    moveDirection = velocity;
    rigidBody->SetVelocity(velocity);
    // Corrects the position reached by earlier steps: with a ceiling of -9, a hook found at -8.5
    // is put back at -9. The infinite default sides leave x unchanged.
    const float x = std::clamp(position.x, minXPosition, maxXPosition);
    if (position.y > maxYPosition || x != position.x)
        t->SetPosition({x, std::min(position.y, maxYPosition), position.z});
}
