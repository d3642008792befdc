/*
 * Lowers health in dealDamage but leaves death to the next Update, which sets isDead before
 * calling die so that it runs only once.
 */
#include "game/fishing/Health.h"

#include "engine/core/GameObject.h"
#include "game/core/AudioManager.h"

void Health::Awake() { currentHealth = MaxHealth; }

void Health::Start() {}

void Health::Update() {
    if (currentHealth <= 0 && !isDead) {
        isDead = true;
        die();
    }
}

void Health::die() { eng::Destroy(gameObject()); }

void Health::dealDamage(float healthValue) {
    currentHealth -= healthValue;
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("hit", true, false);
}
