/*
 * Each frame turns the swimmer part of the way towards targetPos, checks whether that point is
 * reached and then moves along the new heading. Start and Update both go through HasPath, which
 * must hold before AimAtFirstWaypoint reads waypoint 0.
 */
#include "game/fishing/SnakeMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fishing/FishMovement.h"

bool SnakeMovement::HasPath() {
    if (path && !path->waypoints.empty()) return true;
    if (!pathReported_) {
        eng::Log::Error("SnakeMovement on {} has no path with a waypoint; it stays where it is", name());
        pathReported_ = true;
    }
    return false;
}

void SnakeMovement::AimAtFirstWaypoint() {
    currentPathIndex = 0;
    targetPos = eng::Vec3(path->waypoints[0]);
    hasTarget_ = true;
}

void SnakeMovement::Start() {
    if (HasPath()) AimAtFirstWaypoint();
}

void SnakeMovement::Update() {
    if (!HasPath()) return;
    const auto& waypoints = path->waypoints;
    // A path given after the first frame, or edited shorter under us: start over from its
    // first waypoint rather than swim to nothing or read past the end.
    if (!hasTarget_ || currentPathIndex < 0 || currentPathIndex >= static_cast<int32_t>(waypoints.size()))
        AimAtFirstWaypoint();

    eng::Transform* t = transform();
    eng::Vec3 position = t->position();
    const eng::Vec2 toTarget = targetPos.xy() - position.xy();
    const float targetAngle = eng::Vec2::SignedAngle(eng::Vec2::right(), toTarget);
    t->SetEulerZ(FishTurn::NlerpZ(t->eulerZ(), targetAngle, rotateSpeed));

    distance = (targetPos - position).magnitude();
    if (distance < distanceCheck) {
        // With three waypoints, index 2 wraps to 0; with a single one the index stays 0 and the
        // swimmer keeps aiming at it.
        if (currentPathIndex >= static_cast<int32_t>(waypoints.size()) - 1)
            currentPathIndex = 0;
        else
            ++currentPathIndex;
        // targetPos is a copy, so moving the current waypoint has no effect until the swimmer next
        // aims at it.
        targetPos = eng::Vec3(waypoints[static_cast<size_t>(currentPathIndex)]);
    }

    // The right axis is read after the turn above, so the step follows this frame's heading.
    const eng::Vec2 step = t->right() * (moveSpeed * eng::Time::deltaTime());
    t->SetPosition({position.x + step.x, position.y + step.y, position.z});
}
