#pragma once
// Sits on the object with the real Camera. Every frame, after LateUpdate, it shows the live
// virtual camera with the highest priority: it moves its transform (x, y; z is kept) and
// sets the camera's orthographic size. A new virtual camera, or a new follow target of
// the shown one, starts a blend with the default blend from wherever the camera is.
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"

namespace eng {

class VirtualCamera;

class CameraBrain : public Component {
public:
    bool WantsUpdates() const override { return false; }  // run by the rig in AfterLate

    // Until set: ease-in-out over 2 s. A running blend keeps the definition it started with.
    void SetDefaultBlend(BlendStyle style, float seconds) { defaultBlend_ = {style, seconds}; }
    CameraBlendDefinition defaultBlend() const { return defaultBlend_; }

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }

    // One frame of camera work; the rig calls it in the AfterLate phase.
    void ManualUpdate();

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraBlendDefinition defaultBlend_;
    Ref<VirtualCamera> active_;
    ObjectId activeFollow_;  // compared by id, so a target dying is not a target change
    bool hasShown_ = false;  // the first camera ever shown is cut to
    bool blending_ = false;
    CameraPose blendFrom_;
    CameraBlendDefinition blend_;
    float blendElapsed_ = 0;
    bool warnedNoCamera_ = false;
};

}  // namespace eng
