#pragma once
// A scale on the board fish, and the base of parasites and barnacles. The knife scrapes it
// only from the left, and only once the fish has settled on the board; a plain scale hit by
// a too-fast stroke may break instead. Either end (broken or removed) is reported once with
// OnSingleScale, which is what the fish counts towards its head cut.
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class KnifeMovement;
class ScalingSceneManager;

class ScaleHealth : public eng::Component {
public:
    float durability = 0;  // from the fish's scaleDurability at the first frame
    bool isBroken = false;
    bool isSucess = false;
    eng::Ref<ScalingSceneManager> sceneManager;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    float enableColliderAfter = 1.2f;  // the fish slides in first; no scraping on the way
    float startTime = 0;
    float breakScaleChance = 0.08f;
    eng::Ref<eng::GameObject> breakEffect;  // template shown where the scale comes off; may be empty

    bool IsBroken() const { return isBroken; }
    bool IsSucess() const { return isSucess; }
    bool GetIsBroken() const { return isBroken; }

    eng::arch::IArchitecture* GetArchitecture() const;

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    virtual void Despawn();
    void ApplyDamage(float damage);
    void FlashDamage();

protected:
    // The knife behind a contact that counts, or null: the scale has settled, the other
    // collider is the knife, and the knife is on the scale's left (or level with it).
    KnifeMovement* AcceptContact(eng::Collider2D* other) const;
    // The shared start of a removal: false when the scale has already ended one way or the other.
    bool BeginRemoval();
    // The shared end of a removal: the effect, and the scale's object switched off.
    void FinishRemoval();
    void WarnNoSceneManager() const;
};
