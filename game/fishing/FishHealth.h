#pragma once
// A fish's health: it flashes at every change, keeps flashing once the next hit of the
// player's hook will finish it, and on death flashes, shrinks away and goes into the
// unscaled store.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/FishItem.h"
#include "game/fishing/Health.h"

class FishHealth : public Health {
public:
    std::shared_ptr<::FishItem> FishItem;  // the kind of fish; a clone of it is what gets caught
    eng::Color flashColor = eng::Color::red();
    float flashDuration = 0.1f;  // seconds

    // What one hit of the player's current hook takes off, with its upgrade level.
    float PlayerDamage() const;

    void Start() override;
    void Update() override;
    void die() override;

protected:
    float previousHealth = 0;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

private:
    eng::Task FlashDamage();
    eng::Task LoopFlash(eng::CancellationToken token);
    eng::Task FlashDamageAndDie(eng::CancellationToken token);
    void SetColor(eng::Color color);
};
