/*
 * Moves one material value towards 0 or 1 with a routine that takes a step per frame. FadeIn and
 * FadeOut differ just in their target; both go through StartTransition, which keeps the handle so
 * that a later wipe or SetTransitionProgress can stop the running one. Start has to come first:
 * before it there is no material to drive, and a wipe ends at once without calling onFinish.
 */
#include "game/world/CircularTransitionController.h"

#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/ui/Image.h"

void CircularTransitionController::Start() {
    image_ = GetComponent<eng::ui::Image>();
    if (!image_) return;
    // The image's material is its own copy (a value), so other images keep theirs.
    if (!image_->material) image_->material = eng::Material(eng::MaterialEffects::kCircleWipe);
    image_->material->SetFloat(kProgress, 1);
}

// Points into the value the image holds, so fetch it again after a wait instead of keeping it.
eng::Material* CircularTransitionController::transitionMaterial() const {
    if (!image_ || !image_->material) return nullptr;
    return &*image_->material;
}

eng::RoutineHandle CircularTransitionController::FadeIn(std::function<void()> onFinish, float speed) {
    return StartTransition(std::move(onFinish), 0, speed);
}

eng::RoutineHandle CircularTransitionController::FadeOut(std::function<void()> onFinish, float speed) {
    return StartTransition(std::move(onFinish), 1, speed);
}

eng::RoutineHandle CircularTransitionController::StartTransition(std::function<void()> onFinish, float targetValue,
                                                                  float speed) {
    if (transitionRoutine) eng::Routines::Stop(transitionRoutine);
    transitionRoutine = eng::Routines::Start(this, PerformTransition(std::move(onFinish), targetValue, speed));
    return transitionRoutine;
}

eng::Task CircularTransitionController::PerformTransition(std::function<void()> onFinish, float targetValue,
                                                          float speed) {
    // The wipe may go while a travel awaits this: every step looks it up again.
    eng::Ref<CircularTransitionController> self = this;
    eng::Material* material = self->transitionMaterial();
    if (!material) co_return;
    // Starting from the current value lets a wipe that replaces another carry on from where that
    // one stopped, without a jump.
    float progress = material->GetFloat(kProgress);
    while (true) {
        if (eng::Mathf::Approximately(progress, targetValue)) {
            // Emptied first, so that an onFinish starting the next wipe keeps its handle.
            if (self) self->transitionRoutine = {};
            if (onFinish) onFinish();
            co_return;
        }
        // MoveTowards stops at the target, so no step overshoots. At speed 2 with frames of 0.1 s
        // each step is 0.2, and a full wipe from 1 to 0 takes five.
        progress = eng::Mathf::MoveTowards(progress, targetValue, speed * eng::Time::deltaTime());
        material->SetFloat(kProgress, progress);
        co_await eng::NextFrame();
        if (!self || !(material = self->transitionMaterial())) co_return;
    }
}

void CircularTransitionController::SetTransitionProgress(float progress) {
    // The routine keeps its own copy of the progress and would overwrite the value set here on its
    // next step, so it is stopped first.
    if (transitionRoutine) {
        eng::Routines::Stop(transitionRoutine);
        transitionRoutine = {};
    }
    if (eng::Material* material = transitionMaterial()) material->SetFloat(kProgress, eng::Mathf::Clamp01(progress));
}

void CircularTransitionController::SetCenterPoint(eng::Vec2 point) {
    if (eng::Material* material = transitionMaterial()) material->SetVector(kCenterPoint, point);
}

void CircularTransitionController::SetAspectRatio(float ratio) {
    if (eng::Material* material = transitionMaterial()) material->SetFloat(kAspectRatio, ratio);
}
