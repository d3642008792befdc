#include "game/fishing/FishMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

void FishMovement::Start() {
    SpriteRenderer = GetComponentInChildren<eng::SpriteRenderer>();
    PickRandomHeading();
}

void FishMovement::PickRandomHeading() {
    const float a = eng::Random::Range(0.0f, 360.0f) * eng::Mathf::Deg2Rad;
    moveDirection_ = {std::cos(a), std::sin(a)};
}

void FishMovement::Update() {
    const float dt = eng::Time::deltaTime();
    directionIntervalTimer_ += dt;
    if (directionIntervalTimer_ >= directionIntervalTime) {
        PickRandomHeading();
        directionIntervalTimer_ = 0;
    }

    eng::Transform* t = transform();
    const eng::Vec3 position = t->position();
    eng::Vec2 avoidance;
    if (eng::RaycastHit2D hit =
            eng::Physics2D::Raycast(position.xy(), moveDirection_, obstacleAvoidanceDistance, obstacleLayer)) {
        avoidance = eng::Vec2::Reflect(moveDirection_, hit.normal).normalized();
        // Swimming on into the wall is never wanted; the reversed heading holds until the
        // next random one.
        moveDirection_ = -moveDirection_;
    }
    const eng::Vec2 travel = (avoidance + moveDirection_).normalized();

    const eng::Vec2 step = travel * (moveSpeed * dt);
    t->SetPosition({position.x + step.x, position.y + step.y, position.z});

    if (travel.sqrMagnitude() < 1e-10f) return;
    const float target = std::atan2(travel.y, travel.x) * eng::Mathf::Rad2Deg - 90.0f;
    t->SetEulerZ(eng::Mathf::MoveTowardsAngle(t->eulerZ(), target, rotationSpeed * dt));
    if (SpriteRenderer) {
        const float angle = t->eulerZ();
        SpriteRenderer->flipY = angle > 0.0f && angle < 180.0f;
    }
}

namespace FishTurn {
float NlerpZ(float fromDegrees, float toDegrees, float t) {
    t = eng::Mathf::Clamp01(t);
    // A rotation about z as a quaternion is (w, z) = (cos h, sin h) with h the half angle.
    const float ha = fromDegrees * 0.5f * eng::Mathf::Deg2Rad;
    const float hb = toDegrees * 0.5f * eng::Mathf::Deg2Rad;
    float aw = std::cos(ha), az = std::sin(ha);
    float bw = std::cos(hb), bz = std::sin(hb);
    if (aw * bw + az * bz < 0) {  // q and -q are the same rotation: take the nearer one
        bw = -bw;
        bz = -bz;
    }
    const float w = aw + (bw - aw) * t;
    const float z = az + (bz - az) * t;
    if (w * w + z * z < 1e-12f) return eng::Mathf::Repeat360(fromDegrees);
    return eng::Mathf::Repeat360(2.0f * std::atan2(z, w) * eng::Mathf::Rad2Deg);
}
}  // namespace FishTurn
