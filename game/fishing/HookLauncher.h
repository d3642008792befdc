#pragma once
// The fishing station: a cast makes a hook from the equipped hook item at the firing point,
// lets it sink under the player's steering for the rod's time, pulls it home and destroys it.
// Sits on the boat, among the children of the object tagged "PlayerBoat".
#include <cstdint>
#include <functional>

#include "engine/arch/Events.h"
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/HudControls.h"

class HookMovement;
class HookAttacking;
class HookTrailManager;

class HookLauncher : public eng::Component {
public:
    enum class HookLauncherState : int32_t {
        Inactive = 0,    // until the title starts a game: no walking, no interaction
        Idle = 1,        // the hook is at the boat
        Firing = 2,      // a hook sinks under the player's steering
        Retracting = 3,  // the hook homes to the firing point
    };
    // Hook closer than this (in the plane) to the firing point is home.
    static constexpr float kHomeDistance = 0.3f;

    // True from the cast and in every frame the launcher spent firing; rewritten every frame.
    static inline bool isFiring = false;

    // How the launcher points the camera: the rig's ChangeCameraTarget(target, blend, seconds),
    // put here by whoever owns the rig. Unset, the camera is left where it is.
    using CameraTargetChanger = std::function<void(eng::Transform* target, eng::BlendStyle style, float seconds)>;
    static inline CameraTargetChanger changeCameraTarget;

    eng::Ref<eng::Transform> firingPoint;
    eng::Ref<HudControls> uiInGameButton;  // the HUD (UIInGameButton)
    eng::Ref<eng::Transform> playerTransform;
    // Where the line runs from while the hook is reeled in (the rod's tip); the firing point
    // when unset.
    eng::Ref<eng::Transform> lineStartPoint;

    eng::Ref<eng::GameObject> currnetHook;
    eng::Ref<HookMovement> currentHookMovement;
    eng::Ref<HookAttacking> currentHookAttacking;
    eng::Ref<HookTrailManager> currentHookTrail;
    float currentDepth = 0;  // seconds the current hook has been firing

    // Scene and code listeners of the three state entries.
    eng::arch::EasyEvent<> enterIdleStateEvent;
    eng::arch::EasyEvent<> enterFiringStateEvent;
    eng::arch::EasyEvent<> enterRetractStateEvent;

    HookLauncherState launcherState() const { return launcherState_; }
    // Stores the value and nothing else; state changes go through setLauncherState.
    void launcherState(HookLauncherState value) { launcherState_ = value; }

    // Leaves the current state and enters newState, also when they are the same.
    void setLauncherState(HookLauncherState newState);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FiringState();
    void RetractingState();
    void enterIdleState();
    void enterFiringState();
    void enterRetractingState();
    void exitFiringState();
    void exitRetractingState();
    // False (logged) when the hook lacks one of its three components.
    bool setCurrentHookProperties(eng::GameObject* hook);
    void resetCurrentHookProperties();
    // A cast that could not make a usable hook: whatever was made goes, the launcher stands idle.
    void AbandonCast();
    void PointCamera(eng::Transform* target, eng::BlendStyle style) const;

    HookLauncherState launcherState_ = HookLauncherState::Inactive;
};

const char* ToString(HookLauncher::HookLauncherState state);
