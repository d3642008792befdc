#include "game/core/MoneyModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveSystem.h"

void MoneyModel::OnInit() {
    saveSystem_ = GetSystem<SaveSystem>();
    // Loaded before the listener exists: a launch neither sounds nor writes.
    Money.SetValue(saveSystem_->GetIntWithin("Money", kDefaultMoney, 0, std::numeric_limits<int>::max()));
    Money.Register([this](int money) { OnMoneyChanged(money); });
}

void MoneyModel::Add(int64_t amount) {
    const int64_t sum = static_cast<int64_t>(Money.Value()) + amount;
    Money.SetValue(static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

bool MoneyModel::TrySpend(int64_t price) {
    if (Money.Value() < price) return false;
    // A negative price (bad data) is a gain of at most INT32_MAX, never an overflow.
    Add(-std::max<int64_t>(price, -std::numeric_limits<int>::max()));
    return true;
}

void MoneyModel::OnMoneyChanged(int money) {
    const int stored = saveSystem_->GetInt("Money", kDefaultMoney);
    // In 64 bits: the difference of two ints far apart would overflow and pick the wrong sound.
    const bool rose = static_cast<int64_t>(money) - static_cast<int64_t>(stored) >= 1;
    if (auto audio = AudioManager::Instance()) {
        audio->PlayEffect(rose ? "coin" : "cost", false, false);
    } else {
        eng::Log::Warning("No AudioManager in the scene: the \"{}\" sound is skipped", rose ? "coin" : "cost");
    }
    saveSystem_->SetInt("Money", money);
}
