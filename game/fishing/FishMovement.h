#pragma once
// A free swimmer: holds a random heading for a few seconds at a time, backs off obstacles
// in front of it, and turns its up axis towards where it travels. It moves its transform
// directly; fish carry no rigid body of their own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

class FishMovement : public eng::Component {
public:
    float moveSpeed = 5;                  // units per second
    float rotationSpeed = 200;            // degrees per second
    float directionIntervalTime = 3;      // seconds between random headings
    float obstacleAvoidanceDistance = 2;  // length of the obstacle ray
    eng::LayerMask obstacleLayer;

    // Sprite drawn upside down while the fish swims leftwards, so it is mirrored back.
    eng::Ref<eng::SpriteRenderer> SpriteRenderer;

    eng::Vec2 moveDirection() const { return moveDirection_; }
    float directionIntervalTimer() const { return directionIntervalTimer_; }

    void Start() override;
    void Update() override;

private:
    void PickRandomHeading();

    eng::Vec2 moveDirection_;
    float directionIntervalTimer_ = 0;
};

// The turn SnakeMovement and CCDChain2D make each frame: the normalised linear blend of the
// two rotations about the depth axis as quaternions, along the shorter arc. Degrees in,
// degrees out in [0, 360).
namespace FishTurn {
float NlerpZ(float fromDegrees, float toDegrees, float t);
}
