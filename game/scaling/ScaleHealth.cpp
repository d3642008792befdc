/*
 * Turns knife contacts into wear or a break, and reports a scale's end through OnSingleScale.
 * AcceptContact filters the contact, ApplyDamage lowers the durability, and Despawn adds the
 * scale's value to the fish and removes it. A scale ends either removed or broken, and neither
 * flag is cleared here, so the event goes out once per scale.
 */
#include "game/scaling/ScaleHealth.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioManager.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/scaling/KnifeMovement.h"
#include "game/scaling/ScalingSceneManager.h"

namespace {
// Ends on white rather than on the colour it found, so a flash begun while the sprite is still red
// does not leave it red.
eng::Task Flash(eng::Ref<eng::SpriteRenderer> renderer, eng::CancellationToken token) {
    if (renderer) renderer->color = eng::Color::red();
    co_await eng::Delay(std::chrono::milliseconds(150), token);
    if (renderer) renderer->color = eng::Color::white();
}

void PlayEffect(const char* clip) {
    if (auto audio = AudioManager::Instance()) audio->PlayEffect(clip, false, false);
}
}  // namespace

eng::arch::IArchitecture* ScaleHealth::GetArchitecture() const { return GameArchitecture::Interface(); }

void ScaleHealth::Start() {
    startTime = eng::Time::time();
    sceneManager = eng::FindObjectOfType<ScalingSceneManager>();
    if (sceneManager) durability = static_cast<float>(sceneManager->GetFishScaleDurability());
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

KnifeMovement* ScaleHealth::AcceptContact(eng::Collider2D* other) const {
    if (!other) return nullptr;
    // Contacts in the first enableColliderAfter seconds after Start do not count.
    if (eng::Time::time() < startTime + enableColliderAfter) return nullptr;
    if (!other->CompareTag("Knife")) return nullptr;
    auto* knife = other->GetComponent<KnifeMovement>();
    if (!knife) return nullptr;
    const eng::Vec2 own = transform()->position().xy();
    // The knife's nearest point must not lie right of the scale's centre: for a scale at x = 2, a
    // point at 1.8 counts and one at 2.3 does not.
    if (other->ClosestPoint(own).x > own.x) return nullptr;
    return knife;
}

void ScaleHealth::OnTriggerEnter2D(eng::Collider2D* other) {
    KnifeMovement* knife = AcceptContact(other);
    if (!knife || isSucess) return;

    if (knife->GetMouseSpeed() > static_cast<float>(knife->GetKnifeSpeed())) {
        const float u = eng::Random::Range(0.0f, 1.0f);
        // With a chance of 0.3, a roll of 0.25 breaks the scale, while 0.6 lets the fast stroke go
        // on as ordinary damage.
        if (u <= breakScaleChance && !isBroken) {
            isBroken = true;
            GetArchitecture()->SendEvent<OnSingleScale>();
            if (spriteRenderer) {
                const float alpha = spriteRenderer->color.a;
                spriteRenderer->color = {1, 0, 0, alpha};
            }
        }
    }
    // A broken scale stays in place but takes no more damage, so it never adds its value.
    if (isBroken) return;

    PlayEffect("scales");
    ApplyDamage(knife->GetKnifeDamage());
}

void ScaleHealth::ApplyDamage(float damage) {
    // Durability 10 under damage 4 goes 6, 2, -2, so the third contact removes the scale.
    durability -= damage;
    if (durability <= 0) Despawn();
}

void ScaleHealth::FlashDamage() { Flash(spriteRenderer, eng::GetCancellationTokenOnDestroy(this)).Forget(); }

bool ScaleHealth::BeginRemoval() {
    if (isSucess || isBroken) return false;
    // Set before the event, because the fish counts this flag when it hears of the ending. It also
    // makes a second call return false, so the value is not added twice.
    isSucess = true;
    GetArchitecture()->SendEvent<OnSingleScale>();
    return true;
}

void ScaleHealth::FinishRemoval() {
    if (breakEffect) {
        // Made without the scale as its parent, so it plays on when the scale is switched off
        // below.
        eng::GameObject* effect = eng::Instantiate(breakEffect.Get(), transform()->position(), 0.0f);
        eng::Destroy(effect, 1.0f);
    }
    // Switched off rather than destroyed: the fish still holds a Ref to it and counts its IsSucess
    // in the progress.
    gameObject()->SetActive(false);
}

void ScaleHealth::WarnNoSceneManager() const {
    eng::Log::Warning("ScalingSceneManager is not available. Unable to increment the fish's total value.");
}

void ScaleHealth::Despawn() {
    if (!BeginRemoval()) return;
    if (sceneManager)
        sceneManager->totalValue += sceneManager->GetFishScaleValue();
    else
        WarnNoSceneManager();
    FinishRemoval();
}
