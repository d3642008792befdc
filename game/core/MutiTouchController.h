#pragma once
// The multi-touch guard. Every control that takes a press pushes itself here; once fewer
// fingers are on the screen than controls are stacked (and at most one finger is left), the
// most recently pressed ones are released, so an action whose finger slid away or was lost
// by the widget does not stay held. Entries are only ever popped by the guard, so a press
// released normally is released a second time here, which changes nothing.
//
// The stack is static and lives for the whole run; the guard component that drives it keeps
// its object across scene loads. Without a guard component nothing is popped. The guard runs
// at the start of every frame, after the devices are read and before the pointer reaches the
// widgets: a press is never taken back in the frame it was made.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/IPointerRelease.h"

namespace OnScreenInput {

class MutiTouchController : public eng::Component {
public:
    MutiTouchController() = default;
    MutiTouchController(const MutiTouchController& other) : eng::Component(other) {}

    // Most recently pushed last. Entries are the controls as components: one that is
    // destroyed reads null and is dropped, never called.
    static std::vector<eng::Ref<eng::Component>> pressedBtnStack;

    static int Count();
    // Pushes the control unless the stack already holds it. The control must be a component.
    static void Push(IPointerRelease* pointerRelease);

    // One pass of the guard with t fingers on the screen.
    static void ReleaseLifted(int touchCount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    // Called by the frame hook; public for it only.
    void FrameUpdate();

private:
    static void DropDestroyed();
};

}  // namespace OnScreenInput
