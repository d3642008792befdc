#pragma once
// Flies a full customer's money bag back to the player on a curve; one bag in the air at a
// time (a new flight takes over and the old bag is left where it is).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class BagOfMoneyManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> currentBagOfMoney;
    eng::Vec3 startPos;
    eng::Vec3 targetPos;
    eng::Vec3 controlPoint;
    float moveDuration = 1.0f;
    float elapsedTime = 0.0f;
    bool isMovingBagOfMoney = false;

    // Creates bagTemplate at start (in the active scene) and flies it to end. The end comes
    // first, as the queue calls it.
    void InstantiateBagOfMoney(const eng::GameObject* bagTemplate, eng::Vec3 end, eng::Vec3 start);

    void Update() override;
};
