/*
 * Runs a handle's removal function at most once, whichever comes first, UnRegister or the object's
 * destruction, because handle copies and the destroy listener share one function slot.
 */
#include "engine/arch/Events.h"

#include "engine/core/GameObject.h"

namespace eng::arch {

void UnRegisterHandle::UnRegister() const {
    if (remove_ && *remove_) {
        // Moved out and emptied before the call, so a removal that comes back to this handle finds
        // nothing to run.
        auto fn = std::move(*remove_);
        *remove_ = nullptr;
        fn();
    }
}

const UnRegisterHandle& UnRegisterHandle::UnRegisterWhenGameObjectDestroyed(GameObject* go) const {
    if (!go || !remove_) return *this;
    auto remove = remove_;
    go->AddDestroyListener([remove] {
        if (*remove) {
            auto fn = std::move(*remove);
            *remove = nullptr;
            fn();
        }
    });
    return *this;
}

const UnRegisterHandle& UnRegisterHandle::UnRegisterWhenGameObjectDestroyed(const Component* c) const {
    return UnRegisterWhenGameObjectDestroyed(c ? c->gameObject() : nullptr);
}

}  // namespace eng::arch
