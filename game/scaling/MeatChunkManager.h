#pragma once
// Throws the meat from the player to the customer on a curve over the rail; one chunk in the
// air at a time (a new throw takes over and the old chunk is left where it is).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class MeatChunkManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> currentMeatChunk;
    eng::Vec3 startPos;
    eng::Vec3 targetPos;
    eng::Vec3 controlPoint;
    float moveDuration = 1.0f;
    float elapsedTime = 0.0f;
    bool isMovingMeatChunk = false;

    // Creates meatTemplate at start (in the active scene) and flies it to end.
    void InstantiateMeatChunk(const eng::GameObject* meatTemplate, eng::Vec3 start, eng::Vec3 end);

    void Update() override;
};
