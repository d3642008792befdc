#include "game/world/PlayerAnimationStateMaster.h"

#include "engine/core/GameObject.h"
#include "game/core/MagicBookOfTricks.h"
#include "game/world/PlayerMovement.h"

void PlayerAnimationStateMaster::Start() {
    // The master may sit on a child of the player, and the player under the boat.
    eng::Transform* top = MagicBookOfTricks::GetTopLevelParent(transform());
    playerMovement = top ? top->gameObject()->GetComponentInChildren<PlayerMovement>(true) : nullptr;
    Subscribe();
}

void PlayerAnimationStateMaster::Update() { StateUpdate(); }

// Before the first frame the player is not known yet: the first enabling listens to nothing.
void PlayerAnimationStateMaster::OnEnable() { Subscribe(); }

void PlayerAnimationStateMaster::OnDisable() { Unsubscribe(); }

void PlayerAnimationStateMaster::OnDestroy() { Unsubscribe(); }

void PlayerAnimationStateMaster::PopulateConditionDictionary() {
    Conditions.clear();
    Conditions["IsWalking"] = [this] {
        const PlayerMovement* movement = playerMovement.Get();
        return movement && movement->IsWalking();
    };
}

void PlayerAnimationStateMaster::OnFeeding() { TriggerAnimationState("Feeding", false); }

void PlayerAnimationStateMaster::Subscribe() {
    if (!playerMovement) return;
    Unsubscribe();  // one feeding, one trigger
    eng::Ref<PlayerAnimationStateMaster> self = this;
    feedingListener = playerMovement->FeedingCustomer.Register([self] {
        if (self) self->OnFeeding();
    });
}

void PlayerAnimationStateMaster::Unsubscribe() {
    feedingListener.UnRegister();
    feedingListener = {};
}
