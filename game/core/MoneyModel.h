#pragma once
// The player's coins. Loaded from "Money" (100 on a fresh install); every real change plays
// "coin" or "cost" and is saved at once.
#include <cstdint>

#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"

class SaveSystem;

class MoneyModel : public eng::arch::AbstractModel {
public:
    static constexpr int kDefaultMoney = 100;

    eng::arch::BindableProperty<int> Money;

    // Every way coins come in or go out ends here: the balance stays between 0 and INT32_MAX
    // instead of wrapping round.
    void Add(int64_t amount);

    // A purchase: false, and nothing changes, while the balance is below price; otherwise the
    // price is taken (the balance kept within 0 and INT32_MAX, so a negative price cannot wrap
    // it) and saved in the caller's SaveSystem::Batch, if one is open. The caller tells the
    // player kNotEnoughText when it is refused.
    bool TrySpend(int64_t price);
    static constexpr const char* kNotEnoughText = "金币不足";

protected:
    void OnInit() override;

private:
    void OnMoneyChanged(int money);

    SaveSystem* saveSystem_ = nullptr;
};
