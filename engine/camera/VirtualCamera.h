#pragma once
// A camera set-up the brain can show: where to look (its own position, or a followed
// target plus an offset) and how much to see. The real camera only moves through a
// CameraBrain; a virtual camera never touches it.
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class VirtualCamera : public Component {
public:
    bool WantsUpdates() const override { return false; }  // the brain drives it after LateUpdate

    int priority = 10;              // the live camera with the highest priority is shown
    Ref<Transform> follow;          // null, or destroyed: the camera stays where it is
    float orthographicSize = 5.0f;  // shown as it is, every frame: zooms need no blend
    Vec2 followOffset;              // added to the target's position
    float damping = 0.0f;           // seconds to close 99% of the gap to the target; 0 follows hard

    // Moves this object towards the follow point. snap skips damping (used when the
    // camera goes live or gets a new target: the brain's blend smooths that jump).
    void UpdateFollow(float deltaTime, bool snap);

    // The pose to show for a screen of the given aspect (width / height), after the
    // confiner on this object, if any.
    CameraPose State(float aspect) const;

    // Orders cameras of equal priority: the one enabled last wins.
    long activationOrder() const { return activationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    long activationOrder_ = 0;
};

}  // namespace eng
