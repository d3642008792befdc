#pragma once
// The customer's animation conditions, read from its walking and feeding state: "Feeding",
// "Entering" and "Leaving". Which states and clips they choose is the template's business.
#include "engine/core/Object.h"
#include "game/animation/AnimationStateMaster.h"

class CustomerMovement;

class CustomerAnimationStateMaster : public AnimationStateMaster {
public:
    eng::Ref<CustomerMovement> Customer;  // found at the first frame, below the top-level parent

    void Start() override;
    void PopulateConditionDictionary() override;
};
