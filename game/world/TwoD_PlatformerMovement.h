#pragma once
// A general side-scrolling walker with jumping for an object with a 2D rigid body: A and D
// walk, Space or W jump (read from the keyboard itself), with its own gravity, a grace time
// after leaving the ground during which a jump still works, and one jump per grounding.
// The body is expected to leave gravity to this component (gravity scale 0).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

class TwoD_PlatformerMovement : public eng::Component {
public:
    float speed = 10;         // target horizontal speed at full input
    float maxXVelocity = 20;  // speed caps, both directions
    float maxYVelocity = 20;
    float currentSpeed = 0;  // set to speed when woken; not used
    float accelerationSpeed = 7;  // approach rate while there is input
    float decelerationSpeed = 7;  // approach rate without input
    float jumpForce = 15;         // vertical speed a jump gives
    float jumpCooldown = 0.07f;   // not used
    float coyoteTime = 0.2f;      // seconds after leaving the ground a jump is still allowed
    float shortHopPressThrehold = 0.2f;  // not used
    float coyoteTimer = 0;
    bool hasJumped = false;  // since the last grounding
    float groundingForce = -1.5f;  // vertical speed while standing on the ground
    float Gravity = 50;            // units per second squared, downwards
    // The ground-check box, offset from the object's position, and what counts as ground.
    eng::Vec2 groundCheckPosition;
    eng::Vec2 groundCheckSize;
    eng::LayerMask groundLayer;
    eng::Ref<eng::Rigidbody2D> entityRigidbody;  // found when woken

    void setVelocity(eng::Vec2 velocity);
    void setVelocity(float x, float y);
    void setX_Velocity(float x);  // keeps the vertical speed
    void setY_Velocity(float y);  // keeps the horizontal speed
    bool isGrounded() const;
    // -1 for A alone, 1 for D alone, 0 for both or neither (and without a keyboard).
    float getMoveInputDirection() const;
    void velocityJump();  // vertical speed = jumpForce

    void Awake() override;
    void FixedUpdate() override;

private:
    eng::Vec2 Velocity() const;
    void Walk(float dt);
    void Jump(float dt);
    void Cap();
    void Fall(float dt);
};
