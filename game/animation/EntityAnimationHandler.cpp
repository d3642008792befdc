/*
 * Plays clips by name on the object's animator, checking names against a table of clip lengths.
 * Awake fetches the animator and then builds the table, an order the build depends on; play and
 * length calls that find no table build it themselves. Stopping freezes the animator through its
 * speed, and the next successful play sets it running again.
 */
#include "game/animation/EntityAnimationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void EntityAnimationHandler::Awake() {
    entityAnimator = GetComponent<eng::Animator>();
    BuildLengthTable();
}

void EntityAnimationHandler::BuildLengthTable() {
    // Created before the controller check, so without a controller the table is empty but counts
    // as built.
    allAnimationClipsToLength.emplace();
    if (!HasController()) return;
    for (const auto& clip : entityAnimator->runtimeAnimatorController()->animationClips())
        allAnimationClipsToLength->try_emplace(clip->name, clip->length());
}

bool EntityAnimationHandler::HasController() const {
    return entityAnimator && entityAnimator->runtimeAnimatorController();
}

void EntityAnimationHandler::WarnMissing(const std::string& name) const {
    const std::string where = HasController() ? entityAnimator->runtimeAnimatorController()->ToString() : "null";
    eng::Log::Warning("[EntityAnimationHandler] Animation \"{}\" does not exist in {}!", name, where);
}

void EntityAnimationHandler::playAnimation(const std::string& name) {
    if (!allAnimationClipsToLength) BuildLengthTable();
    if (!HasController()) return;
    // An empty name skips the lookup and reaches the animator without a warning.
    if (!name.empty() && !allAnimationClipsToLength->contains(name)) {
        WarnMissing(name);
        return;
    }
    // Undoes the 0 that pauseAnimator leaves.
    entityAnimator->speed = 1.0f;
    entityAnimator->Play(name);
    currentAnimation = name;
}

float EntityAnimationHandler::getAnimationLength(const std::string& name) {
    if (!allAnimationClipsToLength) BuildLengthTable();
    if (allAnimationClipsToLength->empty()) return -1.0f;
    auto it = allAnimationClipsToLength->find(name);
    if (it == allAnimationClipsToLength->end()) {
        if (!name.empty()) WarnMissing(name);
        return -1.0f;
    }
    return it->second;
}

void EntityAnimationHandler::stopAllAnimations() {
    pauseAnimator();
    currentAnimation.clear();
}

void EntityAnimationHandler::pauseAnimator() {
    if (entityAnimator) entityAnimator->speed = 0.0f;
}

void EntityAnimationHandler::resetCurrentAnimation() {
    if (!HasController()) return;
    // Speed is untouched, so a paused animator stays paused.
    for (int layer = 0; layer < entityAnimator->layerCount(); ++layer)
        entityAnimator->Play(currentAnimation, layer, 0.0f);
}
