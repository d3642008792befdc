#pragma once
// The player walking the deck between the stations, and what an interaction at a station
// starts: a cast, the scaling scene or a feeding. Nothing moves or starts unless the hook
// launcher stands idle (before the title starts the game, and while the hook is out).
#include <string>

#include "engine/arch/Events.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputAction.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class CustomerManager;
class HookLauncher;
class InterationsHandler;

class PlayerMovement : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // may be absent: the player walks without turning
    float playerSpeed = 0;                         // world units per second
    eng::Ref<InterationsHandler> interactionsHandler;
    std::string scalingScene;  // loaded by name
    float leftBound = -10;
    float rightBound = 10;
    int WalkDirection = 0;  // 1 walking left, -1 walking right, 0 standing
    eng::Ref<::HookLauncher> HookLauncher;
    float walkIntervalSpeed = 0.5f;  // seconds between two steps
    float walkTimer = 0;             // runs down only while walking
    eng::Ref<CustomerManager> customerManager;
    eng::arch::EasyEvent<> FeedingCustomer;  // a feeding starts
    eng::Ref<eng::Rigidbody2D> rb;

    bool IsWalking() const { return WalkDirection != 0; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void handleMovement();
    void manageWalkSound();
    void handleInteraction();
    void HandleInteraction(const eng::InputAction::CallbackContext& context);
    void Interact();
    void BeginFishing();
    void BeginScaling();
    void BeginFeeding();
    bool LauncherIdle() const;
};
