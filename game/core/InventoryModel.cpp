#include "game/core/InventoryModel.h"

#include <cstdint>
#include <limits>

#include "game/core/SaveSystem.h"

namespace {
constexpr const char* kKey = "capability";
}

void InventoryModel::OnInit() {
    saveSystem_ = GetSystem<SaveSystem>();
    // Never below the base: a store with room for fewer fish than a new boat's is damaged.
    constexpr int kMost = std::numeric_limits<int>::max();
    capability.SetValue(saveSystem_->GetIntWithin(kKey, InitCapability, InitCapability, kMost));
    capability.Register([this](int value) { saveSystem_->SetInt(kKey, value); });
}

void InventoryModel::FitToShipLevels(int shipLevels) {
    if (shipLevels <= 0) return;  // no ship tiers known: nothing to hold it to
    const int64_t most = static_cast<int64_t>(InitCapability) + shipLevels;
    const int top = static_cast<int>(std::min<int64_t>(most, std::numeric_limits<int>::max()));
    capability.SetValueWithoutEvent(SaveSystem::Within(kKey, capability.Value(), InitCapability, top));
}
