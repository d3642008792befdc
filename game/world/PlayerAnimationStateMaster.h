#pragma once
// The player's animation: the condition "IsWalking" from the player's walking, and the state
// "Feeding" triggered whenever a feeding starts at the feeding station. Which states and clips
// the stack holds is the builder's business.
#include "engine/arch/Events.h"
#include "engine/core/Object.h"
#include "game/animation/AnimationStateMaster.h"

class PlayerMovement;

class PlayerAnimationStateMaster : public AnimationStateMaster {
public:
    PlayerAnimationStateMaster() = default;
    // A copy finds its own player at its first frame and listens from then on.
    PlayerAnimationStateMaster(const PlayerAnimationStateMaster& other) : AnimationStateMaster(other) {}

    eng::Ref<PlayerMovement> playerMovement;  // found at the first frame, below the top-level parent

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void PopulateConditionDictionary() override;

    void OnFeeding();

private:
    void Subscribe();
    void Unsubscribe();

    eng::arch::UnRegisterHandle feedingListener;  // empty while not listening
};
