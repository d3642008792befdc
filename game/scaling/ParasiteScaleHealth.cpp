/*
 * Runs a loop that flips the parasite between shown and hidden after random waits, and takes knife
 * damage while the collider is on. The collider is switched only when a size change has finished,
 * so the parasite can still be scraped while it shrinks but not while it grows back. The contact
 * test, the damage and the removal steps come from ScaleHealth.
 */
#include "game/scaling/ParasiteScaleHealth.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/AudioManager.h"
#include "game/scaling/KnifeMovement.h"
#include "game/scaling/ScalingSceneManager.h"

namespace {
constexpr float kHideShowSeconds = 0.6f;
}

void ParasiteScaleHealth::Awake() {
    isShow = true;
    StartPulse();
    SetColliderEnabled(true);
    Life(this, eng::GetCancellationTokenOnDestroy(this)).Forget();
}

// Static and given a Ref, because the parasite may be destroyed during the wait; self is tested
// again before it is used.
eng::Task ParasiteScaleHealth::Life(eng::Ref<ParasiteScaleHealth> self, eng::CancellationToken token) {
    while (self) {
        // The shortest wait is 1 + 1 = 2 seconds, longer than kHideShowSeconds, which leaves one
        // size change time to end before the next begins.
        const int seconds = eng::Random::Range(1, 4) + 1;
        co_await eng::Delay(std::chrono::seconds(seconds), token);
        if (!self) co_return;
        self->ToggleVisibility();
    }
}

void ParasiteScaleHealth::ToggleVisibility() {
    const eng::Ref<ParasiteScaleHealth> self(this);
    if (isShow) {
        // The pulse goes on under the shrink, so the parasite never jumps in size.
        eng::Tweens::Scale(transform(), 0.0f, kHideShowSeconds).OnComplete([self] {
            if (!self) return;
            self->tween.Kill();
            self->SetColliderEnabled(false);
        });
    } else {
        eng::Tweens::Scale(transform(), 1.0f, kHideShowSeconds).OnComplete([self] {
            if (!self) return;
            self->StartPulse();
            self->SetColliderEnabled(true);
        });
    }
    isShow = !isShow;
}

void ParasiteScaleHealth::StartPulse() {
    // An earlier pulse has to go first, or two endless tweens would drive the same scale.
    tween.Kill();
    tween = eng::Tweens::Scale(transform(), targetScale, duration).SetLoops(-1, eng::LoopType::Yoyo);
}

void ParasiteScaleHealth::SetColliderEnabled(bool value) {
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(value);
}

void ParasiteScaleHealth::OnTriggerEnter2D(eng::Collider2D* other) {
    KnifeMovement* knife = AcceptContact(other);
    // The pointer's speed is not looked at, so a fast stroke wears a parasite down just as a slow
    // one does.
    if (!knife || isSucess) return;
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("刮寄生虫", false, false);
    FlashDamage();
    ApplyDamage(knife->GetKnifeDamage());
}

void ParasiteScaleHealth::Despawn() {
    if (!BeginRemoval()) return;
    if (sceneManager)
        sceneManager->IncrementTotalValue();
    else
        WarnNoSceneManager();
    FinishRemoval();
    if (root) root->SetActive(false);
}
