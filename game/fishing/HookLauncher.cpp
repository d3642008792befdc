/*
 * Runs a cast as a state machine. Switches go through setLauncherState, which runs the old state's
 * exit action and then the new state's enter action. Entering Firing makes the hook and sets it up
 * from the equipped rod and hook items; Update then ends the cast on the stop key, a full
 * inventory or the time limit. Retracting lasts until the hook is near the firing point, and
 * leaving it destroys the hook. Camera, sound, HUD button and events follow these switches.
 */
#include "game/fishing/HookLauncher.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/core/AudioManager.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/fishing/HookAttacking.h"
#include "game/fishing/HookMovement.h"
#include "game/fishing/HookTrailManager.h"
#include "game/progression/ShopPanelModel.h"
#include "game/core/InputManager.h"

using State = HookLauncher::HookLauncherState;

namespace {
constexpr float kCameraBlendSeconds = 1.0f;

ShopPanelModel* Progress() { return GameArchitecture::Interface()->GetModel<ShopPanelModel>(); }

// Null both when there is no PlayerStats and when it holds no rod, so callers need a single test.
std::shared_ptr<RodItem> CurrentRod() {
    return PlayerStats::Instance ? PlayerStats::Instance->currentRod : nullptr;
}
std::shared_ptr<HookItem> CurrentHook() {
    return PlayerStats::Instance ? PlayerStats::Instance->currentHook : nullptr;
}
}  // namespace

const char* ToString(State state) {
    switch (state) {
        case State::Inactive: return "Inactive";
        case State::Idle: return "Idle";
        case State::Firing: return "Firing";
        case State::Retracting: return "Retracting";
    }
    return "Unknown";
}

// Inactive has neither an enter nor an exit action, so this triggers no event and moves no camera.
void HookLauncher::Awake() { setLauncherState(State::Inactive); }

// Sends the same event and starts the same loop as exitFiringState, so the scene begins as it is
// after a cast.
void HookLauncher::Start() {
    GameArchitecture::Interface()->SendEvent<OnHookExit>();
    if (auto audio = AudioManager::Instance()) audio->PlayLoopSound("wave", true);
}

void HookLauncher::Update() {
    const eng::InputAction* stop = InputManager::InputControls().Player().StopFishing();
    // A press in another state is ignored. The state is tested again below, so a stopped cast
    // already gets its first RetractingState in this update.
    if (stop && stop->WasPressedThisFrame() && launcherState_ == State::Firing) setLauncherState(State::Retracting);

    if (launcherState_ == State::Firing) {
        FiringState();
        // Set after FiringState, so the frame in which that call ends the cast still counts as
        // firing; the next update clears it.
        isFiring = true;
    } else {
        isFiring = false;
    }
    if (launcherState_ == State::Retracting) RetractingState();
}

void HookLauncher::setLauncherState(State newState) {
    const State old = launcherState_;
    // Stored before the exit and enter actions run, so a nested switch made by one of them starts
    // from the new state and its result is not overwritten here.
    launcherState_ = newState;

    if (old == State::Firing) exitFiringState();
    else if (old == State::Retracting) exitRetractingState();

    // Each enter action may switch again; the stored state is read anew before each test.
    if (launcherState_ == State::Idle) enterIdleState();
    if (launcherState_ == State::Firing) enterFiringState();
    if (launcherState_ == State::Retracting) enterRetractingState();
}

void HookLauncher::FiringState() {
    currentDepth += eng::Time::deltaTime();
    // Has to come before the switches below: exitFiringState enables the button again, and
    // disabling it afterwards would undo that.
    if (uiInGameButton) uiInGameButton->DisbaleFishingButton();

    if (PlayerInventory::Instance && PlayerInventory::Instance->isUnscaledFishFull()) {
        setLauncherState(State::Retracting);
        return;
    }

    // No rod means no time under water: the hook comes straight back.
    float limit = 0;
    if (auto rod = CurrentRod()) {
        const ShopPanelModel* shop = Progress();
        const float level = static_cast<float>(shop ? shop->GetRodLevel() : 0);
        // Each rod level adds a fixed time: a maxDepthTime of 10 with an upgradDepthTime of 2 at
        // level 3 gives 16 seconds.
        limit = rod->maxDepthTime + rod->upgradDepthTime * level;
    }
    eng::Log::Info("下水时间：{}", limit);
    if (limit <= currentDepth) setLauncherState(State::Retracting);
}

void HookLauncher::RetractingState() {
    // A hook or firing point that is gone cannot be waited for.
    if (!currnetHook || !firingPoint) {
        // Going Idle still passes through exitRetractingState, which clears the remaining
        // references and any hook left over.
        setLauncherState(State::Idle);
        return;
    }
    const eng::Vec2 hook = currnetHook->transform()->position().xy();
    const eng::Vec2 home = firingPoint->position().xy();
    if (eng::Vec2::Distance(hook, home) <= kHomeDistance) setLauncherState(State::Idle);
}

void HookLauncher::enterIdleState() {
    enterIdleStateEvent.Trigger();
    PointCamera(playerTransform.Get(), eng::BlendStyle::EaseInOut);
}

// Checks what the cast needs before making anything. Each failure ends in AbandonCast and returns,
// so the firing event and OnHookEnter go out only for a hook that is fully set up.
void HookLauncher::enterFiringState() {
    std::shared_ptr<HookItem> hookItem = CurrentHook();
    if (!hookItem) {
        eng::Log::Error("{} has no hook equipped to cast", gameObject()->name());
        AbandonCast();
        return;
    }
    if (!firingPoint) {
        eng::Log::Error("{} has no firing point to cast from", gameObject()->name());
        AbandonCast();
        return;
    }
    eng::GameObject* hookTemplate = eng::Resources::LoadTemplate(hookItem->gameObjectProjectile);
    if (!hookTemplate) {
        eng::Log::Error("{} could not make the hook \"{}\"", gameObject()->name(),
                        eng::SafeLogText(hookItem->gameObjectProjectile));
        AbandonCast();
        return;
    }
    // A switch from Firing to Firing casts anew: the hook still out would be left behind.
    resetCurrentHookProperties();
    eng::GameObject* hook = eng::Instantiate(hookTemplate, firingPoint->position(), firingPoint->eulerZ());
    // Stored before the check below, so that AbandonCast can find and destroy a hook that lacks a
    // component.
    currnetHook = hook;
    if (!hook || !setCurrentHookProperties(hook)) {
        AbandonCast();
        return;
    }

    // Up from here, not only from the next update: a physics step before that would let the
    // fishing station offer a cast again while this hook is out.
    isFiring = true;
    PointCamera(hook->transform(), eng::BlendStyle::Linear);
    currentDepth = 0;
    enterFiringStateEvent.Trigger();
    eng::Log::Info("hook spawn");
    if (currentHookAttacking) currentHookAttacking->isRetracting = false;
    GameArchitecture::Interface()->SendEvent<OnHookEnter>();
    if (auto audio = AudioManager::Instance()) audio->StopLoopSound();
}

// Starts the homing, swaps the trail for the line and stops further damage. Each reference is
// tested because the hook may be gone; RetractingState then returns to Idle.
void HookLauncher::enterRetractingState() {
    if (currentHookMovement) currentHookMovement->RetractHook(firingPoint.Get());
    if (currentHookTrail) currentHookTrail->enableRetractionLine(lineStartPoint ? lineStartPoint.Get() : firingPoint.Get());
    enterRetractStateEvent.Trigger();
    if (currentHookAttacking) currentHookAttacking->isRetracting = true;
}

void HookLauncher::exitFiringState() {
    if (uiInGameButton) uiInGameButton->EnableFishingButton();
    GameArchitecture::Interface()->SendEvent<OnHookExit>();
    if (auto audio = AudioManager::Instance()) audio->PlayLoopSound("wave", true);
}

void HookLauncher::exitRetractingState() {
    resetCurrentHookProperties();
    // When the next state is Idle, enterIdleState follows in the same switch and points the camera
    // at playerTransform instead.
    PointCamera(transform()->parent(), eng::BlendStyle::Linear);
}

// The values are written only once all three components and a rod are found. This runs before the
// hook's own first frame, whose Start methods leave retractionSpeed and damage as set here.
bool HookLauncher::setCurrentHookProperties(eng::GameObject* hook) {
    currentHookMovement = hook->GetComponent<HookMovement>();
    currentHookAttacking = hook->GetComponent<HookAttacking>();
    currentHookTrail = hook->GetComponent<HookTrailManager>();
    const std::string& self = gameObject()->name();
    if (!currentHookMovement) {
        eng::Log::Error("{} could not find a HookMovement component in the current hook", self);
        return false;
    }
    if (!currentHookAttacking) {
        eng::Log::Error("{} could not find a HookAttacking component in the current hook", self);
        return false;
    }
    if (!currentHookTrail) {
        eng::Log::Error("{} could not find a HookTrail component in the current hook", self);
        return false;
    }
    std::shared_ptr<RodItem> rod = CurrentRod();
    if (!rod) {
        eng::Log::Error("{} has no rod equipped to cast with", self);
        return false;
    }
    const std::shared_ptr<HookItem> hookItem = CurrentHook();
    const ShopPanelModel* shop = Progress();
    // The hook's first frame replaces the sinking speed with its own base.
    currentHookMovement->moveSpeed = static_cast<float>(rod->speed);
    currentHookMovement->retractionSpeed = static_cast<float>(rod->retractionSpeed);
    const float hookLevel = static_cast<float>(shop ? shop->GetHookLevel() : 0);
    // A damage of 2 with an upgradDamage of 0.5 at level 4 gives 4 per hit. hookItem needs no
    // test, as enterFiringState has already refused a cast without one.
    currentHookAttacking->damage = hookItem->damage + hookItem->upgradDamage * hookLevel;
    return true;
}

// Does nothing when no hook is out, so it can be called before a cast as well as after one.
void HookLauncher::resetCurrentHookProperties() {
    if (currnetHook) eng::Destroy(currnetHook.Get());
    currnetHook.Reset();
    currentHookMovement.Reset();
    currentHookAttacking.Reset();
    currentHookTrail.Reset();
}

void HookLauncher::AbandonCast() {
    resetCurrentHookProperties();
    // The state is already Firing here, so this runs exitFiringState too: the button comes back
    // and the wave loop starts again.
    setLauncherState(State::Idle);
}

void HookLauncher::PointCamera(eng::Transform* target, eng::BlendStyle style) const {
    if (changeCameraTarget) changeCameraTarget(target, style, kCameraBlendSeconds);
}
