/*
 * Each time the object is enabled, its sprite is made transparent white and its alpha then swings
 * between 0 and kPeakAlpha without end.
 */
#include "game/world/FadeInGO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void FadeInGO::OnEnable() {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (!renderer) {
        eng::Log::Warning("{} has no sprite renderer to pulse", gameObject()->name());
        return;
    }
    // Shown again, the loop starts over rather than running beside the last one.
    pulse_.Kill();
    // The tween starts from the alpha it reads, so this has to come before it is made.
    renderer->color = {1, 1, 1, 0};
    eng::Ref<eng::SpriteRenderer> r = renderer;
    pulse_ = eng::Tweens::To(
                 renderer, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, kPeakAlpha, kSeconds)
                 .SetLoops(-1, eng::LoopType::Yoyo);
}
