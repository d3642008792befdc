#pragma once
// The base of the kit root's components: the root calls OnUpdate every frame with the frame
// time and the unscaled frame time, and Shutdown when it is destroyed.
#include "engine/core/Component.h"

namespace Quillmere {

class ComponentBase : public eng::Component {
public:
    void Awake() override {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void Shutdown() {}
    bool WantsUpdates() const override { return false; }
};

}  // namespace Quillmere
