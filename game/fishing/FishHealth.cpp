/*
 * Watches currentHealth once a frame and turns a change into a flash and death into a catch.
 * Update compares it with previousHealth, so code that changes the health need not start the
 * effects itself. The flashes are coroutines that write the same sprite colour, and isDead keeps
 * Update from calling die again.
 */
#include "game/fishing/FishHealth.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopPanelModel.h"

namespace {
std::chrono::duration<double> Seconds(float s) { return std::chrono::duration<double>(s); }
}  // namespace

float FishHealth::PlayerDamage() const {
    // Without the player's hook no hit is known to be the last one, so nothing loops.
    if (!PlayerStats::Instance || !PlayerStats::Instance->currentHook) return 0;
    const HookItem& hook = *PlayerStats::Instance->currentHook;
    auto* shop = GameArchitecture::Interface()->GetModel<ShopPanelModel>();
    const int level = shop ? shop->GetHookLevel() : 0;
    // A damage of 5 with 2 more per level gives 5 + 2 x 3 = 11 at level 3.
    return hook.damage + hook.upgradDamage * static_cast<float>(level);
}

void FishHealth::Start() {
    // Starting from the current health keeps the first Update from taking the initial value for a
    // change and flashing.
    previousHealth = currentHealth;
    spriteRenderer = GetComponentInChildren<eng::SpriteRenderer>();
}

void FishHealth::Update() {
    // Checked before the early return below, so a fish that starts with no health still dies
    // although its health never changed.
    if (currentHealth <= 0 && !isDead) {
        isDead = true;
        die();
    }
    if (currentHealth == previousHealth) return;
    if (currentHealth > 0 && currentHealth <= PlayerDamage())
        LoopFlash(eng::GetCancellationTokenOnDestroy(this)).Forget();
    previousHealth = currentHealth;
    eng::Routines::Start(this, FlashDamage());
}

void FishHealth::SetColor(eng::Color color) {
    // A fish drawn without a sprite renderer simply does not flash.
    if (spriteRenderer) spriteRenderer->color = color;
}

eng::Task FishHealth::FlashDamage() {
    SetColor(flashColor);
    co_await eng::Delay(Seconds(flashDuration));
    SetColor(eng::Color::white());
}

eng::Task FishHealth::LoopFlash(eng::CancellationToken token) {
    // Has no exit of its own and relies on the token, tied to this component's destruction. At the
    // default 0.1 s, one round is 0.1 s of flash colour and 0.7 s of white.
    for (;;) {
        SetColor(flashColor);
        co_await eng::Delay(Seconds(flashDuration), token);
        SetColor(eng::Color::white());
        co_await eng::Delay(Seconds(flashDuration * 7), token);
    }
}

eng::Task FishHealth::FlashDamageAndDie(eng::CancellationToken token) {
    SetColor(flashColor);
    co_await eng::Delay(Seconds(flashDuration), token);
    SetColor(eng::Color::white());
    // The callback holds the object through a Ref instead of capturing this, because the fish may
    // be gone before the 0.2 s tween completes.
    eng::Ref<eng::GameObject> fish = gameObject();
    eng::Tweens::Scale(transform(), 0.0f, 0.2f).OnComplete([fish] {
        if (fish) eng::Destroy(fish.Get());
    });
}

void FishHealth::die() {
    const std::string fishName = FishItem ? FishItem->fishName : std::string();
    eng::Log::Info("{}死了", eng::SafeLogText(fishName));
    // Started before the checks below, so a fish with no FishItem, or with no inventory to go to,
    // still shrinks and is destroyed.
    FlashDamageAndDie(eng::GetCancellationTokenOnDestroy(this)).Forget();
    if (!FishItem) {
        eng::Log::Error("{} died without a FishItem: nothing is caught", gameObject()->name());
        return;
    }
    if (!PlayerInventory::Instance) {
        eng::Log::Error("No PlayerInventory: the {} that died is not caught", eng::SafeLogText(FishItem->fishName));
        return;
    }
    // Each catch needs an object of its own, since the inventory finds the selected fish by
    // pointer. The result is not used: the fish dies even if the store refuses it.
    PlayerInventory::Instance->AddUnScaledFish(FishItem->Clone());
}
