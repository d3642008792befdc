/*
 * Keeps the state of one flight: InstantiateBagOfMoney fixes the end points and resets the clock,
 * and Update feeds the clock to ArcFlight until it reports the landing.
 */
#include "game/scaling/BagOfMoneyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scaling/ArcFlight.h"

void BagOfMoneyManager::InstantiateBagOfMoney(const eng::GameObject* bagTemplate, eng::Vec3 end, eng::Vec3 start) {
    if (!bagTemplate) {
        eng::Log::Warning("BagOfMoneyManager: no money bag template to send");
        return;
    }
    currentBagOfMoney = eng::Instantiate(bagTemplate, start, 0.0f);
    startPos = start;
    targetPos = end;
    controlPoint = ArcFlight::ControlPoint(start, end);
    elapsedTime = 0.0f;
    isMovingBagOfMoney = true;
}

void BagOfMoneyManager::Update() {
    if (!isMovingBagOfMoney || !currentBagOfMoney) return;
    elapsedTime += eng::Time::deltaTime();
    // Clearing the flag on landing stops further calls, which would schedule the destruction again
    // while the bag lingers.
    if (ArcFlight::Advance(*currentBagOfMoney, startPos, controlPoint, targetPos, elapsedTime, moveDuration))
        isMovingBagOfMoney = false;
}
