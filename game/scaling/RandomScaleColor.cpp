/*
 * Shifts the sprite's red, green and blue once at start, each by its own random amount, so the hue
 * can change as well as the brightness. Alpha is kept.
 */
#include "game/scaling/RandomScaleColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void RandomScaleColor::Start() {
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
    if (!spriteRenderer) {
        eng::Log::Error("{} has no SpriteRenderer; its colour is left as it is", gameObject()->name());
        return;
    }
    eng::Color c = spriteRenderer->color;
    const float range = colorVariationRange;
    // A red of 0.95 shifted by 0.1 would reach 1.05 and is held at 1.
    c.r = eng::Mathf::Clamp01(c.r + eng::Random::Range(-range, range));
    c.g = eng::Mathf::Clamp01(c.g + eng::Random::Range(-range, range));
    c.b = eng::Mathf::Clamp01(c.b + eng::Random::Range(-range, range));
    spriteRenderer->color = c;
}
