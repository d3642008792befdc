#include "game/scaling/MeatChunkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
constexpr eng::Vec3 kArcLift{0, 2, 0};
constexpr float kLingerAfterLanding = 0.2f;

eng::Vec3 Bezier(eng::Vec3 a, eng::Vec3 control, eng::Vec3 b, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + control * (2.0f * t * u) + b * (t * t);
}
}  // namespace

void MeatChunkManager::InstantiateMeatChunk(const eng::GameObject* meatTemplate, eng::Vec3 start, eng::Vec3 end) {
    if (!meatTemplate) {
        eng::Log::Warning("MeatChunkManager: no meat chunk template to throw");
        return;
    }
    currentMeatChunk = eng::Instantiate(meatTemplate, start, 0.0f);
    startPos = start;
    targetPos = end;
    controlPoint = (start + end) * 0.5f + kArcLift;
    elapsedTime = 0.0f;
    isMovingMeatChunk = true;
}

void MeatChunkManager::Update() {
    if (!isMovingMeatChunk || !currentMeatChunk) return;
    elapsedTime += eng::Time::deltaTime();
    const float t = eng::Mathf::Clamp01(moveDuration > 0 ? elapsedTime / moveDuration : 1.0f);
    currentMeatChunk->transform()->SetPosition(Bezier(startPos, controlPoint, targetPos, t));
    if (t >= 1.0f) {
        isMovingMeatChunk = false;
        currentMeatChunk->transform()->SetPosition(targetPos);
        eng::Destroy(currentMeatChunk.Get(), kLingerAfterLanding);
    }
}
