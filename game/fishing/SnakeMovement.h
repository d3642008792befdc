#pragma once
// A path swimmer: always swims forwards along its right axis and bends towards the next
// waypoint of a PathEditor loop, so it rounds each waypoint instead of stopping on it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/fishing/PathEditor.h"

class SnakeMovement : public eng::Component {
public:
    eng::Ref<PathEditor> path;
    float moveSpeed = 5;        // units per second
    float rotateSpeed = 0.1f;   // share of the remaining turn per frame, whatever the frame time
    float distanceCheck = 0.8f; // a waypoint this close counts as reached
    int32_t currentPathIndex = 0;
    eng::Vec3 targetPos;
    float distance = 0;

    void Start() override;
    void Update() override;

private:
    // Whether there is a waypoint to swim to; says why not once, then stays quiet.
    bool HasPath();
    void AimAtFirstWaypoint();

    bool pathReported_ = false;
    bool hasTarget_ = false;
};
