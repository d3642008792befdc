#pragma once
// Steers the hook while it is out: it sinks along its own down axis at a speed the player can
// raise or lower, turns under the left and right keys, rests on the sea floor and never rises
// above the ceiling or past the sea's sides; once retraction is asked for it flies straight home, nose first.
// Everything moves through the hook's rigid body in the physics step.
#include <limits>
#include <vector>

#include "engine/arch/Events.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

class HookMovement : public eng::Component {
public:
    // The sea floor only stops a hook that is at least this deep.
    static constexpr float kFloorDepth = -15.0f;

    float moveSpeed = 5;         // sinking speed, units per second; the first frame sets the base
    float retractionSpeed = 5;   // homing speed; set by the launcher from the rod
    float rotationSpeed = 150;   // degrees per second
    eng::Vec2 moveDirection;     // the last velocity given to the body
    eng::Ref<eng::Rigidbody2D> rigidBody;  // found at the first frame
    bool isRetracting = false;
    eng::Ref<eng::Transform> retractionPoint;
    float maxYPosition = -9;     // ceiling while sinking
    // The sides while sinking: the hook steered against one slides along it, and never leaves
    // the sea the camera may show.
    float minXPosition = -std::numeric_limits<float>::infinity();
    float maxXPosition = std::numeric_limits<float>::infinity();
    eng::LayerMask obstacles;    // what counts as sea floor

    void RetractHook(eng::Transform* targetRetractionPoint);
    void EnableControls();

    void SpeedUp();
    void SpeedDown();
    void ResetSpeed();
    void ChangeSpeed(float targetSpeed);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void setupRigidBody();
    void AddInputHandlers();
    void RemoveInputHandlers();
    void Home();
    void Turn();
    void Sink();
    eng::Task CoChangeSpeed(float targetSpeed);

    float originSpeed = 4;  // the speed targets are multiples of it; set at the first frame

    // Input registrations and the running easing belong to this very hook: a copy made
    // with Instantiate starts without them.
    struct Runtime {
        std::vector<eng::arch::UnRegisterHandle> inputHandlers;
        eng::RoutineHandle easing;
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) { return *this; }
    } rt_;
};
