#pragma once
// A named state of an animation state master: blocks run one after another, the next one
// starting in the frame after the previous one finished.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/animation/AnimationStateBlock.h"
#include "game/animation/ConditionNameValuePair.h"

class AnimationStateMaster;

class AnimationState {
public:
    std::string name;
    ConditionNameValuePair playCondition;  // met: the state wants to run
    std::vector<std::shared_ptr<AnimationStateBlock>> blockExecutionOrder;

    int currentExecutionIndex = 0;
    eng::Ref<AnimationStateMaster> stateMaster;
    std::shared_ptr<AnimationStateBlock> CurrentBlock;  // started last and not finished
    bool IsComplete = false;

    // The copy an override puts in a master: same name, condition and master, the same block
    // objects, back at its first block.
    std::shared_ptr<AnimationState> Copy() const;
    // A state of its own for a copied scene object: new blocks too, so two copies never run
    // each other's blocks. Handler and master references follow the object copy.
    std::shared_ptr<AnimationState> DeepCopy() const;

    void Start(AnimationStateMaster* master);
    void Update();
    void Stop();

private:
    void Advance();
};
