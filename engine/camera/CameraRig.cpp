#include "engine/camera/CameraRig.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace eng {

void CameraRig::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::AfterLate) return;
    auto brains = brains_;  // a brain's update may not add or remove brains, but stay safe
    for (auto& brain : brains)
        if (brain) brain->ManualUpdate();
}

long CameraRig::Add(VirtualCamera* camera) {
    Remove(camera);
    cameras_.emplace_back(camera);
    return nextActivation_++;
}

void CameraRig::Remove(VirtualCamera* camera) {
    // Dropping dead handles here keeps the list short without a separate sweep.
    std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return !r || r == camera; });
}

void CameraRig::Add(CameraBrain* brain) {
    Remove(brain);
    brains_.emplace_back(brain);
}

void CameraRig::Remove(CameraBrain* brain) {
    std::erase_if(brains_, [&](const Ref<CameraBrain>& r) { return !r || r == brain; });
}

VirtualCamera* CameraRig::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (const auto& r : cameras_) {
        VirtualCamera* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

}  // namespace eng
