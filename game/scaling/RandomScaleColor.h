#pragma once
// Gives each scale a slightly different tint, so a fish does not look tiled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

class RandomScaleColor : public eng::Component {
public:
    float colorVariationRange = 0.1f;  // per channel, either way
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    void Start() override;
};
