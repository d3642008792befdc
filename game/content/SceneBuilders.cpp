/*
 * Helpers that put a configured sprite renderer on an object, find an animation clip by name, and
 * wrap a clip in a one-block animation state.
 */
#include "game/content/SceneBuilders.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/AnimationState.h"
#include "game/animation/AnimationStateBlock.h"

namespace SceneBuilders {

eng::SpriteRenderer* Sprite(eng::GameObject* go, const char* sprite, int order, eng::Color tint) {
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    renderer->color = tint;
    return renderer;
}

std::shared_ptr<const eng::AnimationClip> ClipOf(const std::shared_ptr<eng::AnimatorController>& controller,
                                                 const char* clipName) {
    // A null controller is allowed and ends in the same fallback as a missing clip, so callers
    // never get a null pointer from here.
    if (controller)
        if (auto clip = controller->FindClip(clipName)) return clip;
    return std::make_shared<eng::AnimationClip>(clipName);
}

std::shared_ptr<AnimationState> OneBlockState(const char* name, const char* condition,
                                              std::shared_ptr<const eng::AnimationClip> clip) {
    auto block = std::make_shared<AnimationStateBlock>();
    block->animation = std::move(clip);
    // The condition may be empty but not null, since its first character is read. When empty, the
    // block keeps its default interrupt settings.
    if (*condition) {
        block->playTillInterrupt = true;
        // The interrupt waits for the condition to be false, the reverse of the play condition
        // below.
        block->interruptCondition = ConditionNameValuePair(condition, false);
    }
    auto state = std::make_shared<AnimationState>();
    state->name = name;
    state->playCondition = ConditionNameValuePair(condition);
    state->blockExecutionOrder = {std::move(block)};
    return state;
}

}  // namespace SceneBuilders
