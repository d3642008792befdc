#pragma once
// The player's coins. Loaded from "Money" (100 on a fresh install); every real change plays
// "coin" or "cost" and is saved at once.
#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"

class SaveSystem;

class MoneyModel : public eng::arch::AbstractModel {
public:
    static constexpr int kDefaultMoney = 100;

    eng::arch::BindableProperty<int> Money;

protected:
    void OnInit() override;

private:
    void OnMoneyChanged(int money);

    SaveSystem* saveSystem_ = nullptr;
};
