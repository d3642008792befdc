/*
 * Runs a looping relative turn on the transform until destruction. Start kills by transform first,
 * since no tween handle is kept.
 */
#include "game/ui/OnLoopRotate.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void OnLoopRotate::Start() {
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    eng::Tweens::LocalRotate(t, 360, duration, rotateMode)
        .SetRelative()
        .SetEase(easeType)
        .SetLoops(loops, eng::LoopType::Restart);
}

void OnLoopRotate::OnDestroy() { eng::Tweens::Kill(transform()); }
