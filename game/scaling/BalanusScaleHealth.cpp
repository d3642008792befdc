/*
 * Answers a knife contact that AcceptContact lets through with flash, sound and damage, in that
 * order, unless isSucess is set.
 */
#include "game/scaling/BalanusScaleHealth.h"

#include "game/core/AudioManager.h"
#include "game/scaling/KnifeMovement.h"

void BalanusScaleHealth::OnTriggerEnter2D(eng::Collider2D* other) {
    KnifeMovement* knife = AcceptContact(other);
    if (!knife || isSucess) return;
    FlashDamage();
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("刮藤壶", false, false);
    ApplyDamage(knife->GetKnifeDamage());
}
