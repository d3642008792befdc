/*
 * Drives a rigid body by rewriting its velocity in each fixed step. Walk sets the horizontal part,
 * Jump may replace the vertical part, Cap limits both, and Fall applies gravity or the grounding
 * speed last. Each stage reads the velocity the one before it left on the body, so their order
 * matters. Without a body the step is skipped.
 */
#include "game/world/TwoD_PlatformerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/Physics2D.h"

namespace {
bool Held(const char* key) {
    const eng::Keyboard* keyboard = eng::Keyboard::current();
    return keyboard && keyboard->key(key).isPressed();
}

// Returns the target itself once it is within reach, so a step cannot overshoot.
float MoveTowards(float from, float to, float maxDelta) {
    if (std::fabs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}
}  // namespace

void TwoD_PlatformerMovement::Awake() {
    entityRigidbody = GetComponent<eng::Rigidbody2D>();
    if (!entityRigidbody) eng::Log::Error("TwoD_PlatformerMovement on \"{}\" has no Rigidbody2D", gameObject()->name());
    currentSpeed = speed;
    if (entityRigidbody) entityRigidbody->SetFreezeRotation(true);
    hasJumped = false;
}

void TwoD_PlatformerMovement::FixedUpdate() {
    if (!entityRigidbody) return;
    const float dt = eng::Time::fixedDeltaTime();
    Walk(dt);
    Jump(dt);
    Cap();
    Fall(dt);
}

void TwoD_PlatformerMovement::Walk(float dt) {
    const float target = getMoveInputDirection() * speed;
    const float rate = std::fabs(target) > 0.01f ? accelerationSpeed : decelerationSpeed;
    const float vx = Velocity().x;
    // The step is a share of the remaining gap, so the approach slows as it nears the target. With
    // speed 10, rate 7 and a 0.02 s step, a standing body gets 10 * 7 * 0.02 = 1.4, then 8.6 *
    // 0.14 = 1.204 more.
    setX_Velocity(MoveTowards(vx, target, std::fabs(target - vx) * rate * dt));
}

void TwoD_PlatformerMovement::Jump(float dt) {
    if (isGrounded()) {
        hasJumped = false;
        coyoteTimer = coyoteTime;
    } else {
        coyoteTimer -= dt;
    }
    // The timer lets a jump through shortly after leaving a ledge: from 0.2 with 0.03 s steps, six
    // airborne steps still pass. Zeroing it on a jump closes that window.
    if ((Held("space") || Held("w")) && coyoteTimer > 0 && !hasJumped) {
        velocityJump();
        hasJumped = true;
        coyoteTimer = 0;
    }
}

void TwoD_PlatformerMovement::Cap() {
    const eng::Vec2 v = Velocity();
    setVelocity(std::clamp(v.x, -maxXVelocity, maxXVelocity), std::clamp(v.y, -maxYVelocity, maxYVelocity));
}

void TwoD_PlatformerMovement::Fall(float dt) {
    const float vy = Velocity().y;
    // The check box can still touch the ground just after a jump. Requiring vy <= 0 keeps the
    // grounding speed from wiping the jump out: 15 becomes 15 - 50 * 0.02 = 14 instead of -1.5.
    if (isGrounded() && vy <= 0)
        setY_Velocity(groundingForce);
    else
        setY_Velocity(vy - Gravity * dt);
}

eng::Vec2 TwoD_PlatformerMovement::Velocity() const {
    return entityRigidbody ? entityRigidbody->velocity() : eng::Vec2{};
}

void TwoD_PlatformerMovement::setVelocity(eng::Vec2 velocity) {
    if (entityRigidbody) entityRigidbody->SetVelocity(velocity);
}

void TwoD_PlatformerMovement::setVelocity(float x, float y) { setVelocity(eng::Vec2{x, y}); }

void TwoD_PlatformerMovement::setX_Velocity(float x) { setVelocity(x, Velocity().y); }

void TwoD_PlatformerMovement::setY_Velocity(float y) { setVelocity(Velocity().x, y); }

bool TwoD_PlatformerMovement::isGrounded() const {
    const eng::Vec3 position = transform()->position();
    const eng::Vec2 centre = eng::Vec2{position.x, position.y} + groundCheckPosition;
    return eng::Physics2D::OverlapBox(centre, groundCheckSize, 0, groundLayer) != nullptr;
}

float TwoD_PlatformerMovement::getMoveInputDirection() const {
    const bool left = Held("a");
    const bool right = Held("d");
    if (left && right) return 0;
    if (left) return -1;
    if (right) return 1;
    return 0;
}

void TwoD_PlatformerMovement::velocityJump() { setY_Velocity(jumpForce); }
