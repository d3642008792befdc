/*
 * Moves a virtual camera's own transform towards its target and reports the pose to show. The
 * confined position goes only into the pose, so damping goes on from the unconfined one.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraConfiner2D.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// ln(100): after `damping` seconds 1% of the original gap is left, whatever the frame rate.
constexpr float kLogResidual = 4.6051702f;
}  // namespace

void VirtualCamera::UpdateFollow(float deltaTime, bool snap) {
    Transform* target = follow.Get();
    if (!target) return;
    Vec3 pos = transform()->position();
    Vec2 goal = target->position().xy() + followOffset;
    Vec2 next = goal;
    if (!snap && damping > 0.0f) {
        // With damping 2, a step of 1 s closes 1 - exp(-2.3026) = 0.9 of the gap; a second one
        // leaves 0.1 * 0.1, or 1%.
        float closed = 1.0f - std::exp(-kLogResidual * std::max(0.0f, deltaTime) / damping);
        next = pos.xy() + (goal - pos.xy()) * closed;
    }
    transform()->SetPosition({next.x, next.y, pos.z});
}

CameraPose VirtualCamera::State(float aspect) const {
    CameraPose pose{transform()->position().xy(), orthographicSize};
    if (auto* confiner = GetComponent<CameraConfiner2D>(); confiner && confiner->enabled())
        pose.position = confiner->Confine(pose.position, pose.orthographicSize, aspect);
    return pose;
}

void VirtualCamera::OnEnable() { activationOrder_ = Engine::Get().Service<CameraRig>().Add(this); }

void VirtualCamera::OnDisable() {
    // FindService returns null where Service would create a rig just to leave it.
    if (auto* rig = Engine::Get().FindService<CameraRig>()) rig->Remove(this);
}

}  // namespace eng
