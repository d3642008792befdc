/*
 * Starts an endless yoyo towards scaleTo and keeps its handle, so a repeated start replaces the
 * running tween.
 */
#include "game/ui/OnLoopScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"

void OnLoopScale::Start() {
    tween_.Kill();
    tween_ = eng::Tweens::Scale(transform(), scaleTo, duration)
                 .SetEase(eng::Ease::InOutSine)
                 .SetLoops(-1, eng::LoopType::Yoyo);
}
