#pragma once
// The two fish stores: caught fish waiting to be scaled, and scaled fish ready for feeding,
// each oldest first and bounded by InventoryModel.capability. The fish picked in the selector
// is taken first from whichever store holds it. Nothing here is saved.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/FishItem.h"
#include "game/core/SceneSingleton.h"

class InventoryModel;

class PlayerInventory : public eng::Component {
public:
    static inline SceneSingleton<PlayerInventory> Instance;

    std::vector<std::shared_ptr<FishItem>> unscaledFish;
    std::vector<std::shared_ptr<FishItem>> scaledFish;
    std::shared_ptr<FishItem> currentSelectedFish;  // never cleared

    int maxFishInInventory();
    void maxFishInInventory(int value);

    // Every catch counts in the handbook, also the ones a full store refuses.
    bool AddUnScaledFish(std::shared_ptr<FishItem> fish);
    bool AddScaledFish(std::shared_ptr<FishItem> fish);
    std::shared_ptr<FishItem> getNextUnScaledFish();
    std::shared_ptr<FishItem> getNextScaledFish();

    // Full at or above the capacity: a capacity lowered below the count still refuses.
    bool isUnscaledFishFull();
    bool isScaledFishFull();
    bool UnscaledHasFish() const { return !unscaledFish.empty(); }
    bool scaledFishEmpty() const { return scaledFish.empty(); }
    int GetTopFishValue() const;

    std::vector<std::shared_ptr<FishItem>>& GetScaledFishList() { return scaledFish; }
    std::vector<std::shared_ptr<FishItem>>& GetUnscaledFishList() { return unscaledFish; }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    InventoryModel* Model();
    std::shared_ptr<FishItem> TakeNext(std::vector<std::shared_ptr<FishItem>>& store);

    InventoryModel* inventoryModel_ = nullptr;
};
