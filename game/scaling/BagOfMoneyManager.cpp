#include "game/scaling/BagOfMoneyManager.h"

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

void BagOfMoneyManager::InstantiateBagOfMoney(const eng::GameObject* bagTemplate, eng::Vec3 end, eng::Vec3 start) {
    if (!bagTemplate) {
        eng::Log::Warning("BagOfMoneyManager: no money bag template to send");
        return;
    }
    currentBagOfMoney = eng::Instantiate(bagTemplate, start, 0.0f);
    startPos = start;
    targetPos = end;
    controlPoint = (start + end) * 0.5f + kArcLift;
    elapsedTime = 0.0f;
    isMovingBagOfMoney = true;
}

void BagOfMoneyManager::Update() {
    if (!isMovingBagOfMoney || !currentBagOfMoney) return;
    elapsedTime += eng::Time::deltaTime();
    const float t = eng::Mathf::Clamp01(moveDuration > 0 ? elapsedTime / moveDuration : 1.0f);
    currentBagOfMoney->transform()->SetPosition(Bezier(startPos, controlPoint, targetPos, t));
    if (t >= 1.0f) {
        isMovingBagOfMoney = false;
        currentBagOfMoney->transform()->SetPosition(targetPos);
        eng::Destroy(currentBagOfMoney.Get(), kLingerAfterLanding);
    }
}
