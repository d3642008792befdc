/*
 * Runs a state's blocks in order for the master that called Start. currentExecutionIndex is the
 * step wanted and CurrentBlock the block last started; Update compares the two by animation name
 * and switches when they differ. After the last block Advance marks the state complete, and Update
 * then does nothing until the next Start.
 */
#include "game/animation/AnimationState.h"

#include "engine/core/Log.h"
#include "game/animation/AnimationStateMaster.h"

std::shared_ptr<AnimationState> AnimationState::Copy() const {
    auto copy = std::make_shared<AnimationState>();
    copy->name = name;
    copy->playCondition = ConditionNameValuePair(playCondition);
    copy->blockExecutionOrder = blockExecutionOrder;
    copy->stateMaster = stateMaster;
    return copy;
}

std::shared_ptr<AnimationState> AnimationState::DeepCopy() const {
    auto copy = Copy();
    for (auto& block : copy->blockExecutionOrder)
        if (block) block = std::make_shared<AnimationStateBlock>(*block);
    return copy;
}

void AnimationState::Start(AnimationStateMaster* master) {
    CurrentBlock = nullptr;
    if (blockExecutionOrder.empty()) {
        IsComplete = true;
        return;
    }
    currentExecutionIndex = 0;
    IsComplete = false;
    stateMaster = master;
    // The default handler is stored in the block itself, so a block shared through Copy keeps it
    // in later runs.
    for (auto& block : blockExecutionOrder)
        if (block && !block->animationHandler && master) block->animationHandler = master->defaultAnimationHandler;
}

void AnimationState::Update() {
    if (IsComplete) return;
    if (blockExecutionOrder.empty() || currentExecutionIndex < 0 ||
        currentExecutionIndex >= static_cast<int>(blockExecutionOrder.size())) {
        Advance();
        return;
    }
    const std::shared_ptr<AnimationStateBlock> block = blockExecutionOrder[static_cast<size_t>(currentExecutionIndex)];
    bool failed = false;
    if (!block) {
        failed = true;
    } else if (CurrentBlock && CurrentBlock->name() == block->name()) {
        // Also when two blocks in a row play the same animation: they run as one.
        CurrentBlock->Update();
    } else {
        if (CurrentBlock) CurrentBlock->StopAnimation();
        if (block->StartAnimation()) {
            CurrentBlock = block;
            CurrentBlock->Update();
        } else {
            failed = true;
        }
    }
    if (failed) {
        eng::Log::Error("An Animation or Animation Handler is Missing from an Execution Block in '{}' Animation State!",
                        name);
        if (!CurrentBlock) {
            Advance();
            return;
        }
        // Stopping sets the time left to zero, so the check below falls through and the missing
        // step is passed over.
        CurrentBlock->StopAnimation();
    }
    // With 0.5 seconds and frames of 0.2, the time left goes 0.3, 0.1, -0.1, and the third Update
    // moves on.
    if (CurrentBlock && CurrentBlock->timeTillComplete > 0 &&
        !(stateMaster && stateMaster->IsConditionMet(CurrentBlock->interruptCondition)))
        return;
    Advance();
}

void AnimationState::Advance() {
    // CurrentBlock stays set while the index moves, so the next Update can stop the old animation
    // or find that the new block continues it.
    if (currentExecutionIndex + 1 < static_cast<int>(blockExecutionOrder.size())) {
        ++currentExecutionIndex;
        return;
    }
    if (CurrentBlock) CurrentBlock->StopAnimation();
    CurrentBlock = nullptr;
    IsComplete = true;
}

void AnimationState::Stop() {
    if (CurrentBlock) CurrentBlock->StopAnimation();
}
