/*
 * Starts, stops and measures the entries of a named group by passing each call on to the entries'
 * own handlers. Lengths come from a table built once, at Start or at the first query, unless live
 * testing asks the group afresh. The last group found by playAnimation is remembered for
 * stopAllAnimations.
 */
#include "game/animation/ConcurrentAnimationHandler.h"

#include "engine/core/Log.h"

void ConcurrentAnimationHandler::Start() {
    if (!allConcurrentAnimationGroupLengths) BuildGroupTable();
}

const ConcurrentAnimationGroup* ConcurrentAnimationHandler::FindGroup(const std::string& name) const {
    // The first of two groups with one name wins, as try_emplace does for the table.
    for (const auto& group : concurrentAnimationGroups)
        if (group.AnimationGroupName == name) return &group;
    return nullptr;
}

void ConcurrentAnimationHandler::BuildGroupTable() {
    allConcurrentAnimationGroupLengths.emplace();
    for (const auto& group : concurrentAnimationGroups)
        allConcurrentAnimationGroupLengths->try_emplace(group.AnimationGroupName, group.getAnimationLength());
}

void ConcurrentAnimationHandler::playAnimation(const std::string& name) {
    const ConcurrentAnimationGroup* group = FindGroup(name);
    // An unknown name returns before currentAnimation changes, so the group started earlier can
    // still be stopped.
    if (!group) return;
    currentAnimation = name;
    for (const auto& entry : group->animations)
        if (entry.animationHandler) entry.animationHandler->playAnimation(entry.animationName);
}

float ConcurrentAnimationHandler::getAnimationLength(const std::string& name) {
    if (LiveTestingEnabled) {
        if (const ConcurrentAnimationGroup* group = FindGroup(name)) return group->getAnimationLength();
    } else {
        if (!allConcurrentAnimationGroupLengths) BuildGroupTable();
        // With no groups at all the answer is -1 without a warning.
        if (allConcurrentAnimationGroupLengths->empty()) return -1.0f;
        auto it = allConcurrentAnimationGroupLengths->find(name);
        if (it != allConcurrentAnimationGroupLengths->end()) return it->second;
    }
    if (!name.empty())
        eng::Log::Warning("[EntityAnimationHandler] Animation \"{}\" does not exist in {} Concurrent Animation Handler!",
                          name, this->name());
    return -1.0f;
}

void ConcurrentAnimationHandler::stopAllAnimations() {
    const ConcurrentAnimationGroup* group = FindGroup(currentAnimation);
    if (!group) return;
    for (const auto& entry : group->animations)
        if (entry.animationHandler) entry.animationHandler->stopAllAnimations();
}
