/*
 * Update lifts the bubble and, once it is above the threshold, starts FadeAndReset. The sprite's
 * alpha links the two: the tweens change it, and Update reads it to tell whether a cycle is still
 * running.
 */
#include "game/world/BubbleMove.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void BubbleMove::Start() {
    originPos = transform()->localPosition();
    sprite = GetComponent<eng::SpriteRenderer>();
}

void BubbleMove::Update() {
    eng::Transform* t = transform();
    eng::Vec3 p = t->localPosition();
    p.y += speed * eng::Time::deltaTime();
    t->SetLocalPosition(p);
    if (p.y <= targetPosX) return;
    if (!sprite) {
        // Nothing to fade: straight back to the start.
        t->SetLocalPosition(originPos);
        return;
    }
    if (sprite->color.a >= 1) FadeAndReset(this, eng::GetCancellationTokenOnDestroy(this)).Forget();
}

void BubbleMove::FadeTo(float alpha) const {
    eng::SpriteRenderer* renderer = sprite.Get();
    if (!renderer) return;
    // The tween's callbacks run after this call has returned, so they hold their own reference by
    // value.
    eng::Ref<eng::SpriteRenderer> r = renderer;
    eng::Tweens::To(
        renderer, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, kFadeSeconds);
}

eng::Task BubbleMove::FadeAndReset(eng::Ref<BubbleMove> self, eng::CancellationToken token) {
    self->FadeTo(0);
    // 700 ms matches kFadeSeconds (0.7 s), so the jump back comes as the fade-out ends; change
    // both together.
    co_await eng::Delay(std::chrono::milliseconds(700), token);
    if (!self) co_return;
    self->transform()->SetLocalPosition(self->originPos);
    self->FadeTo(1);
}
