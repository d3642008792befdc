#pragma once
// The scaling scene's controller: takes the next caught fish onto the board, slides it in,
// zooms the camera to it, keeps the value the scraping earns, and finishes the fish into the
// scaled store once its head is cut (or throws it away). One per scene; not kept across loads.
//
// A fish on the board belongs to neither store. So that a finished fish always has a place to
// go, no fish is taken while the scaled store is full: the player is told to go back to the boat.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/FishItem.h"
#include "game/core/SceneSingleton.h"

class PlayerInventory;

class ScalingSceneManager : public eng::Component {
public:
    static inline SceneSingleton<ScalingSceneManager> Instance;

    static constexpr const char* kStoreFullNotice = "库存已满，请返回船上";

    std::shared_ptr<FishItem> fish;  // on the board; null between fish
    int totalValue = 0;              // earned on the current fish
    eng::Ref<PlayerInventory> playerInventory;
    int numOfScales = 0;  // direct children of the board fish's scales container
    eng::Ref<eng::GameObject> instantiatedFish;
    eng::Vec3 startPosition{-10, -10, 4};
    eng::Vec3 targetPosition{0, 0, 4};
    float animationDuration = 1;
    float elapsedTime = 0;

    const std::shared_ptr<FishItem>& Fish() const { return fish; }
    void Fish(std::shared_ptr<FishItem> value) { fish = std::move(value); }
    eng::GameObject* CurrentFish() const { return instantiatedFish.Get(); }

    void SpawnFish();
    void SetCameraSize(float size);
    void SetFishScaledValue();
    void ThrowFish();
    void IncrementTotalValue();

    // What the screen shows; 0 or empty while no fish is set.
    int GetTotalValue() const;
    int GetNumOfScales() const;
    std::string GetHelpText() const;
    std::string GetFishName() const;
    int GetFishScaleDurability() const;
    int GetFishScaleValue() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    PlayerInventory* FindInventory() const;
    void FinishThrow(const eng::Ref<eng::GameObject>& thrown);
    void ClearBoard();
};
