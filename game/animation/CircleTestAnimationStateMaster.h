#pragma once
// A master for trying states out by keyboard: up arrow feeds its two conditions, K triggers
// "Fall", R removes the first override handler found on the object and its children.
#include "game/animation/AnimationStateMaster.h"

class CircleTestAnimationStateMaster : public AnimationStateMaster {
public:
    void PopulateConditionDictionary() override;
    void Start() override;
    void Update() override;
};
