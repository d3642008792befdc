/*
 * InstantiateMeatChunk records the ends and the control point of a flight, and Update advances the
 * chunk along it until ArcFlight reports the end.
 */
#include "game/scaling/MeatChunkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scaling/ArcFlight.h"

void MeatChunkManager::InstantiateMeatChunk(const eng::GameObject* meatTemplate, eng::Vec3 start, eng::Vec3 end) {
    if (!meatTemplate) {
        eng::Log::Warning("MeatChunkManager: no meat chunk template to throw");
        return;
    }
    currentMeatChunk = eng::Instantiate(meatTemplate, start, 0.0f);
    startPos = start;
    targetPos = end;
    controlPoint = ArcFlight::ControlPoint(start, end);
    // Starting the clock anew lets a throw begin at its start even when the one before was still
    // flying.
    elapsedTime = 0.0f;
    isMovingMeatChunk = true;
}

void MeatChunkManager::Update() {
    if (!isMovingMeatChunk || !currentMeatChunk) return;
    elapsedTime += eng::Time::deltaTime();
    if (ArcFlight::Advance(*currentMeatChunk, startPos, controlPoint, targetPos, elapsedTime, moveDuration))
        isMovingMeatChunk = false;
}
