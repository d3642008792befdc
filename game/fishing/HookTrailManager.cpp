/*
 * Draws the hook's trail while it sinks and a straight line to it once it is reeled in. Update
 * refreshes widths, trail time and line ends each frame; enableRetractionLine makes the change by
 * hiding the trail and storing the start point.
 */
#include "game/fishing/HookTrailManager.h"

#include "engine/core/GameObject.h"
#include "game/core/PlayerStats.h"

void HookTrailManager::Start() {
    trailRenderer = GetComponentInChildren<eng::TrailRenderer>();
    lineRenderer = GetComponentInChildren<eng::LineRenderer>();
}

void HookTrailManager::Update() {
    if (lineRenderer) {
        lineRenderer->startWidth = width;
        lineRenderer->endWidth = width;
        lineRenderer->SetEnabled(true);
    }
    if (trailRenderer) {
        trailRenderer->startWidth = width;
        trailRenderer->endWidth = width;
        // A maxDepthTime of 10 with a bufferTime of 2 keeps the trail for 12 seconds.
        if (PlayerStats::Instance && PlayerStats::Instance->currentRod)
            trailRenderer->time = PlayerStats::Instance->currentRod->maxDepthTime + static_cast<float>(bufferTime);
    }
    if (lineRenderer && lineRenderer->enabled() && startpoint) {
        // Position 1 is written below, so the line needs two points first.
        if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, startpoint->position());
        if (hookPoint) lineRenderer->SetPosition(1, hookPoint->position());
    }
}

void HookTrailManager::enableRetractionLine(eng::Transform* newStartPoint) {
    if (trailRenderer) trailRenderer->SetEnabled(false);
    if (lineRenderer) lineRenderer->SetEnabled(true);
    startpoint = newStartPoint;
}
