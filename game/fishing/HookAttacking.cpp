/*
 * Counts a cooldown down each frame and turns trigger contacts into damage, coins or opened doors.
 */
#include "game/fishing/HookAttacking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/HookKey.h"
#include "game/fishing/Health.h"
#include "game/fishing/MoneyBag.h"

// The first hit has to wait a full cooldown too.
void HookAttacking::Start() { attacktimer_ = attackCoolDown; }

void HookAttacking::Update() { attacktimer_ -= eng::Time::deltaTime(); }

void HookAttacking::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other) return;
    // Each answer may destroy the object touched, so it is looked at anew before every check.
    const eng::Ref<eng::GameObject> touched = other->gameObject();

    if (touched->CompareTag(targetTag) && attacktimer_ <= 0 && !isRetracting) {
        if (Health* health = touched->GetComponent<Health>()) {
            // Only a target with Health uses up the cooldown. With 0.7 seconds, a fish touched 0.3
            // seconds after a hit finds 0.4 left and takes nothing from that contact.
            attacktimer_ = attackCoolDown;
            health->dealDamage(damage);
            eng::Log::Info("Hit a fish");
        } else {
            eng::Log::Warning("{} is tagged {} but has no Health; the hook cannot hurt it", touched->name(),
                              targetTag);
        }
    }

    // Bags and keys ignore the cooldown and isRetracting, so they also work on the way home.
    if (touched && touched->CompareTag("Collectable"))
        if (auto* bag = touched->GetComponent<MoneyBag>()) bag->GetMoney();

    if (touched && touched->CompareTag("Key"))
        if (auto* key = touched->GetComponent<HookKey>()) key->UseKey();
}
