/*
 * Takes one fish at a time through a loop: SpawnFish picks it and builds its board object, Update
 * slides that object in, IncrementTotalValue adds up its worth, and SetFishScaledValue or
 * ThrowFish ends it. Both endings call ClearBoard before SpawnFish, because SpawnFish asks the
 * inventory for a fish only while the fish member is null. When there is none to take, SpawnFish
 * loads the hub scene.
 */
#include "game/scaling/ScalingSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/SceneNames.h"
#include "game/scaling/ScaleContoller.h"

namespace {
constexpr int kMinimumValue = 5;  // every finished fish is worth at least this
constexpr float kZoomSeconds = 1;
}  // namespace

void ScalingSceneManager::Awake() {
    Instance.Claim(this);
}

void ScalingSceneManager::Start() { SpawnFish(); }

// Slides the board object in a straight line, and elapsedTime also marks the arrival: once it
// reaches animationDuration nothing moves until SpawnFish sets it back to 0. With a duration of 1
// and 0.25 seconds gone, the fish stands at (-7.5, -7.5, 4).
void ScalingSceneManager::Update() {
    if (!instantiatedFish || elapsedTime >= animationDuration) return;
    elapsedTime += eng::Time::deltaTime();
    // The last frame usually runs past the duration; the clamp makes the fish stop exactly on
    // targetPosition.
    const float t = animationDuration > 0 ? eng::Mathf::Clamp01(elapsedTime / animationDuration) : 1.0f;
    instantiatedFish->transform()->SetPosition(startPosition + (targetPosition - startPosition) * t);
}

PlayerInventory* ScalingSceneManager::FindInventory() const {
    // The kept store; a copy built again with the scene is on its way out and holds nothing.
    if (PlayerInventory::Instance) return PlayerInventory::Instance.Get();
    return eng::FindObjectOfType<PlayerInventory>();
}

void ScalingSceneManager::SpawnFish() {
    playerInventory = FindInventory();
    // A fish already set through the setter is used as it is, without the check for a full store.
    if (!fish && playerInventory) {
        if (playerInventory->isScaledFishFull()) {
            // Scaled now, the fish would have nowhere to go and be lost.
            eng::Log::Info("The scaled store is full; no fish is taken onto the board");
            GameArchitecture::Interface()->SendEvent(ShowNotificationEvent{kStoreFullNotice});
            return;
        }
        fish = playerInventory->getNextUnScaledFish();
    }
    if (!fish) {
        eng::Log::Warning("No Fish found in inventory");
        eng::SceneManager::LoadScene(Scenes::kHub);
        return;
    }

    const std::string& templateName = fish->scalingPrefab;
    eng::GameObject* original =
        !templateName.empty() && eng::Resources::HasTemplate(templateName) ? eng::Resources::LoadTemplate(templateName)
                                                                          : nullptr;
    if (original) {
        startPosition = {-10, -10, 4};
        eng::GameObject* board = eng::Instantiate(original, startPosition, 0.0f);
        instantiatedFish = board;
        elapsedTime = 0;
        const ScaleContoller* controller = board->GetComponent<ScaleContoller>();
        if (controller && controller->scalesTransform()) {
            numOfScales = controller->scalesTransform()->childCount();
        } else {
            eng::Log::Error("The scales object was not found in the template \"{}\" of fish {}", templateName,
                            fish->fishName);
        }
    } else {
        // The fish stays set without a board object, so the screen can still show its texts and
        // ThrowFish can still clear it.
        eng::Log::Warning("The scaling template \"{}\" of fish {} is missing; no fish is put on the board",
                          templateName, fish->fishName);
    }

    SetCameraSize(fish->camSize);
    totalValue = 0;
}

void ScalingSceneManager::SetCameraSize(float size) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        eng::Log::Warning("No main camera to zoom to the fish");
        return;
    }
    eng::Tweens::OrthoSize(camera, size, kZoomSeconds);
}

// Ends the current fish with a value of at least kMinimumValue: 3 earned gives 5, 40 earned gives
// 40. The flag and value are written before the store is asked, so a refusal has to undo both.
void ScalingSceneManager::SetFishScaledValue() {
    if (!fish) return;
    fish->scaled = true;
    fish->value = std::max(totalValue, kMinimumValue);
    if (playerInventory && !playerInventory->AddScaledFish(fish)) {
        // The store filled up while the fish was on the board (one-tap scaling does that): the
        // fish goes back to the front of the caught ones rather than being lost.
        eng::Log::Warning("The scaled store refused {}; it goes back to the unscaled store", fish->fishName);
        fish->scaled = false;
        fish->value = 0;
        auto& unscaled = playerInventory->unscaledFish;
        unscaled.insert(unscaled.begin(), fish);
    }
    ClearBoard();
    SpawnFish();
}

void ScalingSceneManager::ClearBoard() {
    if (instantiatedFish) eng::Destroy(instantiatedFish.Get());
    instantiatedFish.Reset();
    fish.reset();
}

void ScalingSceneManager::ThrowFish() {
    if (!fish) {
        eng::Log::Info("没有鱼可以丢弃了");
        return;
    }
    ScaleContoller* controller = instantiatedFish ? instantiatedFish->GetComponent<ScaleContoller>() : nullptr;
    if (!controller) {
        // Nothing on the board to animate (a fish without a template): it simply goes.
        ClearBoard();
        SpawnFish();
        return;
    }
    // The callback may run after a scene change, so it holds Refs and tests them. Until it runs,
    // fish and instantiatedFish stay set.
    const eng::Ref<ScalingSceneManager> self(this);
    const eng::Ref<eng::GameObject> thrown = instantiatedFish;
    controller->Throw([self, thrown] {
        if (self) self->FinishThrow(thrown);
    });
}

void ScalingSceneManager::FinishThrow(const eng::Ref<eng::GameObject>& thrown) {
    // Another object came onto the board during the throw: only the thrown one is destroyed, and
    // the current fish and its earned value stay.
    if (!(instantiatedFish == thrown)) {
        if (thrown) eng::Destroy(thrown.Get());
        return;
    }
    ClearBoard();
    SpawnFish();
}

void ScalingSceneManager::IncrementTotalValue() {
    if (fish) totalValue += fish->scaleValue;
}

int ScalingSceneManager::GetTotalValue() const { return fish ? totalValue : 0; }

// Gives the worth of all scales together, not a count: 30 scales at 2 each read 60.
int ScalingSceneManager::GetNumOfScales() const { return fish ? numOfScales * fish->scaleValue : 0; }

std::string ScalingSceneManager::GetHelpText() const { return fish ? fish->helpText : std::string(); }

std::string ScalingSceneManager::GetFishName() const { return fish ? fish->fishName : std::string(); }

int ScalingSceneManager::GetFishScaleDurability() const { return fish ? fish->scaleDurability : 0; }

int ScalingSceneManager::GetFishScaleValue() const {
    if (!fish) {
        eng::Log::Error("No fish on the board; its value per scale reads 0");
        return 0;
    }
    return fish->scaleValue;
}
