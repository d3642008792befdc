/*
 * Each frame walks the player between two bounds and looks for a press of E, while the input
 * system's Interact action reaches the same dispatch through a callback. Both routes need an idle
 * launcher, then choose the activity from the handler's lastInteraction. The activities ask the
 * inventory first and show a notice when the fish at hand do not allow them. Awake finds the
 * objects this relies on before Start registers the callback.
 */
#include "game/world/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioManager.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/fishing/HookLauncher.h"
#include "game/scaling/CustomerManager.h"
#include "game/core/InputManager.h"
#include "game/world/InterationsHandler.h"

using LauncherState = HookLauncher::HookLauncherState;

namespace {
void PlayEffect(const char* clip) {
    if (auto audio = AudioManager::Instance()) audio->PlayEffect(clip, true, false);
}

void Notify(const char* text) { GameArchitecture::Interface()->SendEvent(ShowNotificationEvent(text)); }

// Returns null after logging when there is no inventory, so each caller has to test the result.
PlayerInventory* Inventory() {
    if (!PlayerInventory::Instance) eng::Log::Error("PlayerMovement: no PlayerInventory in the game; the station does nothing");
    return PlayerInventory::Instance.Get();
}
}  // namespace

void PlayerMovement::Awake() {
    // The launcher is searched from the parent down, because it sits elsewhere under the boat and
    // not necessarily below the player.
    eng::Transform* boat = transform()->parent();
    HookLauncher = boat ? boat->gameObject()->GetComponentInChildren<::HookLauncher>() : nullptr;
    if (!HookLauncher)
        eng::Log::Error("PlayerMovement on \"{}\" finds no HookLauncher under its parent; the player cannot walk or interact",
                        name());
    interactionsHandler = GetComponentInChildren<InterationsHandler>();
    customerManager = eng::FindObjectOfType<CustomerManager>();
    // Starts with a new event, so listeners have to register after this point;
    // PlayerAnimationStateMaster does so from its Start.
    FeedingCustomer = eng::arch::EasyEvent<>();
}

void PlayerMovement::Start() {
    eng::Ref<PlayerMovement> self = this;
    InputManager::InputControls()
        .Player()
        .Interact()
        ->performed.Register([self](const eng::InputAction::CallbackContext& context) {
            if (self) self->HandleInteraction(context);
        })
        .UnRegisterWhenGameObjectDestroyed(this);
}

void PlayerMovement::Update() {
    handleMovement();
    handleInteraction();
}

// A missing launcher counts as not idle, so callers need no null check of their own.
bool PlayerMovement::LauncherIdle() const { return HookLauncher && HookLauncher->launcherState() == LauncherState::Idle; }

void PlayerMovement::handleMovement() {
    if (!LauncherIdle()) return;
    ::InputControls::PlayerActions player = InputManager::InputControls().Player();
    const eng::Vec3 position = transform()->position();
    float x = position.x;
    // Left is tested first and wins when both directions are held.
    if (player.MoveLeft()->IsPressed()) {
        manageWalkSound();
        x -= playerSpeed * eng::Time::deltaTime();
        WalkDirection = 1;
        if (spriteRenderer) spriteRenderer->flipX = true;
    } else if (player.MoveRight()->IsPressed()) {
        manageWalkSound();
        x += playerSpeed * eng::Time::deltaTime();
        WalkDirection = -1;
        if (spriteRenderer) spriteRenderer->flipX = false;
    } else {
        WalkDirection = 0;
    }
    // Clamping after the step keeps the player inside the bounds at any frame rate: from -9.9 a
    // step of 0.3 to the left gives -10.2, which becomes -10 with the default bound.
    if (x < leftBound) x = leftBound;
    if (x > rightBound) x = rightBound;
    transform()->SetPosition({x, position.y, position.z});
}

// Called only in frames with a walking key held. The timer starts at 0, so the first such frame
// sounds at once. With the 0.5 s interval and 0.2 s frames it then goes 0.3, 0.1, -0.1 and sounds
// again on the third frame.
void PlayerMovement::manageWalkSound() {
    walkTimer -= eng::Time::deltaTime();
    if (walkTimer > 0) return;
    walkTimer = walkIntervalSpeed;
    PlayEffect("step");
}

void PlayerMovement::handleInteraction() {
    const eng::Keyboard* keyboard = eng::Keyboard::current();
    if (!keyboard || !keyboard->key("e").wasPressedThisFrame()) return;
    if (LauncherIdle()) Interact();
}

void PlayerMovement::HandleInteraction(const eng::InputAction::CallbackContext& /*context*/) {
    // The launcher is dereferenced for the log line before the idle test, hence the separate null
    // check.
    if (!HookLauncher) return;
    eng::Log::Info("{}", ToString(HookLauncher->launcherState()));
    if (HookLauncher->launcherState() != LauncherState::Idle) return;
    eng::Log::Info("{}", interactionsHandler ? interactionsHandler->lastInteraction : std::string());
    Interact();
}

// Expects the caller to have found the launcher idle, since BeginFishing uses it unchecked. A
// lastInteraction that matches none of the three stations does nothing.
void PlayerMovement::Interact() {
    if (!interactionsHandler) return;
    const std::string& station = interactionsHandler->lastInteraction;
    if (station == InterationsHandler::kFishingTrigger)
        BeginFishing();
    else if (station == InterationsHandler::kScalingTrigger)
        BeginScaling();
    else if (station == InterationsHandler::kFeedingTrigger)
        BeginFeeding();
}

void PlayerMovement::BeginFishing() {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;
    if (inventory->isUnscaledFishFull()) {
        eng::Log::Info("鱼满了");
        Notify("捕鱼数量已达上限，请先刮鳞");
        return;
    }
    // Leaving Idle is what stops walking and blocks further interactions until the launcher is
    // idle again.
    HookLauncher->setLauncherState(LauncherState::Firing);
    PlayEffect("钓鱼");
    eng::Log::Info("开始钓鱼");
}

void PlayerMovement::BeginScaling() {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;
    if (!inventory->UnscaledHasFish()) {
        eng::Log::Info("没有需要刮鳞的鱼");
        Notify("请先钓鱼，再刮鳞");
        return;
    }
    eng::SceneManager::LoadScene(scalingScene);
}

void PlayerMovement::BeginFeeding() {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;
    if (inventory->scaledFishEmpty()) {
        eng::Log::Info("请先准备肉");
        Notify("请先刮鳞，再投喂");
        return;
    }
    PlayEffect("喂食");
    // Listeners hear of the feeding before the customer manager acts, and also when there is no
    // manager.
    FeedingCustomer.Trigger();
    if (customerManager) customerManager->FeedCurrentCustomer();
}
