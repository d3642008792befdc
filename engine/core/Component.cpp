/*
 * Answers questions about a component through its owner, and passes a changed enabled flag on to
 * the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// The owner, the life-cycle flags and the update slot keep their defaults, so a copy starts
// unattached and not yet awoken.
Component::Component(const Component& other)
    : Object(other), cloneFn_(other.cloneFn_), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag changes; the engine reads it when it wakes the component.
    if (!gameObject_ || !awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        Engine::Get().EnableComponent(this);
    else
        Engine::Get().DisableComponent(this);
}

}  // namespace eng
