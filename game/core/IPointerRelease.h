#pragma once
// A control that the multi-touch guard can let go of when its finger left the screen without
// the widget hearing the lift.
namespace OnScreenInput {

class IPointerRelease {
public:
    virtual ~IPointerRelease() = default;
    // Release this control now.
    virtual void OnRelease() = 0;
};

}  // namespace OnScreenInput
