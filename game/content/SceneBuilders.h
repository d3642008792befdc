#pragma once
// The builders content code makes world objects with: sprites and the animation states of
// the characters.
#include <memory>

#include "engine/core/Math.h"

namespace eng {
class AnimationClip;
class AnimatorController;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class AnimationState;

namespace SceneBuilders {

// A sprite renderer drawing sprite at order, tinted.
eng::SpriteRenderer* Sprite(eng::GameObject* go, const char* sprite, int order, eng::Color tint = eng::Color::white());

// The controller's clip clipName; a clip of only that name when the controller lacks it (the
// animation handler reports what its animator lacks).
std::shared_ptr<const eng::AnimationClip> ClipOf(const std::shared_ptr<eng::AnimatorController>& controller,
                                                 const char* clipName);

// A state of one block that plays clip. With a condition, the state wants to run while it
// holds and its block plays until it fails, however long the clip.
std::shared_ptr<AnimationState> OneBlockState(const char* name, const char* condition,
                                              std::shared_ptr<const eng::AnimationClip> clip);

}  // namespace SceneBuilders
