/*
 * Drives the Camera on its own object from the highest-priority virtual camera in the rig. Each
 * ManualUpdate picks that camera, updates its follow, and writes its pose to the transform and the
 * orthographic size, blending over time when the choice changes. Enabling and disabling add the
 * brain to the rig and remove it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {
// Sums of 1/60 s frames land a hair short of whole seconds; the blend still ends on time.
constexpr float kBlendEndSlack = 1e-4f;
}  // namespace

void CameraBrain::ManualUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!warnedNoCamera_) Log::Warning("Camera brain on \"{}\" has no Camera to drive", name());
        warnedNoCamera_ = true;
        return;
    }
    auto* rig = Engine::Get().FindService<CameraRig>();
    VirtualCamera* next = rig ? rig->HighestPriority() : nullptr;
    if (!next) {
        // Nothing to show: the camera stays where it is, and whatever goes live next blends in.
        active_.Reset();
        blending_ = false;
        return;
    }

    const float dt = Time::deltaTime();
    // A new follow target on the same virtual camera counts as a change too, and starts a blend.
    const bool changed = !(active_ == next) || next->follow.id() != activeFollow_;
    active_ = next;
    activeFollow_ = next->follow.id();
    next->UpdateFollow(dt, changed);
    const CameraPose target = next->State(camera->aspect());

    if (changed) {
        blending_ = hasShown_ && defaultBlend_.style != BlendStyle::Cut && defaultBlend_.time > 0.0f;
        if (blending_) {
            Transform* t = transform();
            // Starts from what the camera shows now, so a change in the middle of a blend goes on
            // from there without a jump.
            blendFrom_ = {t->position().xy(), camera->orthographicSize};
            // A copy, so editing defaultBlend_ does not disturb a blend under way.
            blend_ = defaultBlend_;
            blendElapsed_ = 0;
        }
    }

    CameraPose shown = target;
    if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blend_.time - kBlendEndSlack) {
            blending_ = false;
        } else {
            const float w = BlendWeight(blend_.style, blendElapsed_ / blend_.time);
            // The target is worked out afresh each frame, so the blend homes in on a moving
            // camera.
            shown.position = blendFrom_.position + (target.position - blendFrom_.position) * w;
            shown.orthographicSize = Mathf::LerpUnclamped(blendFrom_.orthographicSize, target.orthographicSize, w);
        }
    }

    const Vec3 current = transform()->position();
    // Depth is kept: a pose holds only x and y.
    transform()->SetPosition({shown.position.x, shown.position.y, current.z});
    camera->orthographicSize = shown.orthographicSize;
    hasShown_ = true;
}

void CameraBrain::OnEnable() { Engine::Get().Service<CameraRig>().Add(this); }

void CameraBrain::OnDisable() {
    if (auto* rig = Engine::Get().FindService<CameraRig>()) rig->Remove(this);
}

}  // namespace eng
