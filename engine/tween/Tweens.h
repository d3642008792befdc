#pragma once
// Making and killing tweens. Shortcuts for transforms and cameras are in TweenShortcuts.h.
//
// The generic form animates any value through a getter and a setter; it is how other
// modules tween what they own (sprite colour, canvas group alpha, anchored positions):
//
//     Tweens::To(renderer,
//                [r = Ref<SpriteRenderer>(renderer)] { return r->color; },
//                [r = Ref<SpriteRenderer>(renderer)](Color c) { r->color = c; },
//                Color{1, 1, 1, 0}, 0.5f);
//
// target is the object the value belongs to: the tween dies quietly (no OnComplete) when
// it is destroyed, and Kill(target) finds the tween by it. The getter and setter are only
// called while the target lives; with a null target the tween simply runs to its end.
// Tweens of one target started twice run side by side; kill the old ones first if needed.
// Pass end as a typed value (Vec2{...}, not {...}) so the right overload is picked.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace eng::Tweens {

TweenHandle To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration);
TweenHandle To(const Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
               float duration);
TweenHandle To(const Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
               float duration);
TweenHandle To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
               float duration);

// An empty sequence. With a target, it dies with it and Kill(target) kills it.
eng::Sequence NewSequence(const Object* target = nullptr);

// Kills the tweens and sequences made for target (not sequences holding a tween of it).
// complete = true sends them to their end first and runs their OnComplete. Returns how
// many were killed.
int Kill(const Object* target, bool complete = false);

}  // namespace eng::Tweens
