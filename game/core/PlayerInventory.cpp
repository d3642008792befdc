/*
 * Moves fish through two stores: an add refuses null, a full store or a fish in the wrong state,
 * and a take goes through TakeNext, which announces the removal. Both stores share one capacity,
 * read from the model at every check, so a change to it counts at once. The first instance to wake
 * empties its stores; a losing copy returns before that.
 */
#include "game/core/PlayerInventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/InventoryModel.h"

void PlayerInventory::Awake() {
    if (!Instance.Claim(this, {.keepAcrossLoads = true})) return;
    unscaledFish.clear();
    scaledFish.clear();
}

InventoryModel* PlayerInventory::Model() {
    if (!inventoryModel_) inventoryModel_ = GameArchitecture::Interface()->GetModel<InventoryModel>();
    return inventoryModel_;
}

int PlayerInventory::maxFishInInventory() { return Model()->capability.Value(); }

void PlayerInventory::maxFishInInventory(int value) { Model()->capability.SetValue(value); }

bool PlayerInventory::isUnscaledFishFull() {
    // The cast keeps the comparison signed: compared as unsigned, a capacity of -1 would become a
    // huge number and the store would never be full.
    return static_cast<long long>(unscaledFish.size()) >= maxFishInInventory();
}

bool PlayerInventory::isScaledFishFull() { return static_cast<long long>(scaledFish.size()) >= maxFishInInventory(); }

bool PlayerInventory::AddUnScaledFish(std::shared_ptr<FishItem> fish) {
    eng::Log::Info("捕鱼成功，尝试添加到仓库");
    if (!fish) {
        eng::Log::Error("Tried to add no fish to unscaled inventory");
        return false;
    }
    // Must stay above the capacity check, or a catch refused by a full store would go unannounced,
    // and above the move, which empties the pointer.
    GameArchitecture::Interface()->SendEvent(FishCaughtEvent(fish->id));
    if (isUnscaledFishFull()) return false;
    if (fish->scaled) {
        eng::Log::Error("Tried to add a scaled fish to unscaled inventory");
        return false;
    }
    unscaledFish.push_back(std::move(fish));
    return true;
}

bool PlayerInventory::AddScaledFish(std::shared_ptr<FishItem> fish) {
    if (!fish) {
        eng::Log::Error("Tried to add no fish to Scaled inventory");
        return false;
    }
    if (isScaledFishFull()) return false;
    if (!fish->scaled) {
        eng::Log::Error("Tried to add a UnScaled fish to Scaled inventory");
        return false;
    }
    scaledFish.push_back(std::move(fish));
    return true;
}

std::shared_ptr<FishItem> PlayerInventory::TakeNext(std::vector<std::shared_ptr<FishItem>>& store) {
    if (store.empty()) return nullptr;
    auto it = store.begin();
    if (currentSelectedFish) {
        // Compares pointers, so only the selected object itself matches, not a clone. With A, B, C
        // stored and B selected, three takes give B, A, C: once B has left, the search misses and
        // the oldest goes.
        auto selected = std::find(store.begin(), store.end(), currentSelectedFish);
        if (selected != store.end()) it = selected;
    }
    // This copy keeps the fish alive through the erase, and the event is sent once the store no
    // longer holds it.
    std::shared_ptr<FishItem> fish = *it;
    store.erase(it);
    GameArchitecture::Interface()->SendEvent<OnGetNextFishEvent>();
    return fish;
}

std::shared_ptr<FishItem> PlayerInventory::getNextUnScaledFish() {
    std::shared_ptr<FishItem> fish = TakeNext(unscaledFish);
    if (!fish) return nullptr;
    eng::Log::Info("Top fish: {}", eng::SafeLogText(fish->fishName));
    eng::Log::Info("unscaledFish fish count after: {}", unscaledFish.size());
    return fish;
}

std::shared_ptr<FishItem> PlayerInventory::getNextScaledFish() { return TakeNext(scaledFish); }

int PlayerInventory::GetTopFishValue() const { return scaledFish.empty() ? 0 : scaledFish.front()->value; }
