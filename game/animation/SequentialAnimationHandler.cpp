/*
 * Plays a group in order by working out the start times up front: playAnimation sums the lengths
 * so far and starts a waiting routine for each entry that has to come later. The routines are
 * started on this handler, so stopAllAnimations can cancel them together. The playing flag and
 * currentAnimation tell a repeated request from a new one; the flag stays set after the last entry
 * ends.
 */
#include "game/animation/SequentialAnimationHandler.h"

#include "engine/async/Routines.h"
#include "engine/core/Log.h"

namespace {

// Parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle during the wait.
eng::Task PlayAfter(float seconds, eng::Ref<AnimationHandler> handler, std::string animationName) {
    co_await eng::WaitForSecondsRealtime(seconds);
    // Tested after the wait, since the handler may be gone by then.
    if (handler) handler->playAnimation(animationName);
}

}  // namespace

void SequentialAnimationHandler::Start() {
    if (!allSequentialAnimationGroupLengths) BuildGroupTable();
}

void SequentialAnimationHandler::OnDisable() { playing = false; }

const SequentialAnimationGroup* SequentialAnimationHandler::FindGroup(const std::string& name) const {
    for (const auto& group : sequentialAnimationGroups)
        if (group.AnimationGroupName == name) return &group;
    return nullptr;
}

void SequentialAnimationHandler::BuildGroupTable() {
    allSequentialAnimationGroupLengths.emplace();
    for (const auto& group : sequentialAnimationGroups)
        allSequentialAnimationGroupLengths->try_emplace(group.AnimationGroupName, group.getAnimationLength());
}

void SequentialAnimationHandler::playAnimation(const std::string& name) {
    const SequentialAnimationGroup* group = FindGroup(name);
    if (!group) return;
    if (playing && currentAnimation == name) return;
    currentAnimation = name;
    playing = true;
    float delay = 0;
    for (const auto& entry : group->animations) {
        if (!entry.animationHandler) continue;
        // The first entry starts now, not a frame later as a wait of 0 s would.
        if (delay <= 0)
            entry.animationHandler->playAnimation(entry.animationName);
        else
            eng::Routines::Start(this, PlayAfter(delay, entry.animationHandler, entry.animationName));
        // With lengths of 0.5, -1 and 0.8 the entries start at 0, 0.5 and 0.5 s: one without a
        // length delays nothing.
        const float length = entry.animationHandler->getAnimationLength(entry.animationName);
        if (length > 0) delay += length;
    }
}

float SequentialAnimationHandler::getAnimationLength(const std::string& name) {
    if (LiveTestingEnabled) {
        if (const SequentialAnimationGroup* group = FindGroup(name)) return group->getAnimationLength();
    } else {
        if (!allSequentialAnimationGroupLengths) BuildGroupTable();
        if (allSequentialAnimationGroupLengths->empty()) return -1.0f;
        auto it = allSequentialAnimationGroupLengths->find(name);
        if (it != allSequentialAnimationGroupLengths->end()) return it->second;
    }
    if (!name.empty())
        eng::Log::Warning("[EntityAnimationHandler] Animation \"{}\" does not exist in {} Sequential Animation Handler!",
                          name, this->name());
    return -1.0f;
}

void SequentialAnimationHandler::stopAllAnimations() {
    // Pending plays are cancelled first, or they could start entries after the stop.
    eng::Routines::StopAll(this);
    // Cleared before the lookup, so it is reset even when no group matches.
    playing = false;
    const SequentialAnimationGroup* group = FindGroup(currentAnimation);
    if (!group) return;
    for (const auto& entry : group->animations)
        if (entry.animationHandler) entry.animationHandler->stopAllAnimations();
}
