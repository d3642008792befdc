#pragma once
// The engine-side registry of virtual cameras and brains. Brains run in the AfterLate
// phase, so every LateUpdate (targets moved by game code) is seen before the camera moves.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

class VirtualCamera;
class CameraBrain;

class CameraRig : public EngineService {
public:
    void OnPhase(LoopPhase phase) override;

    long Add(VirtualCamera* camera);  // returns the camera's activation order
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);

    // The enabled virtual camera with the highest priority (ties: enabled last), or null.
    VirtualCamera* HighestPriority() const;

private:
    std::vector<Ref<VirtualCamera>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    long nextActivation_ = 1;
};

}  // namespace eng
