#pragma once
// A coin button: a rewarded advertisement, then 500 coins.
#include "engine/core/Component.h"

class BtnAddMoney : public eng::Component {
public:
    static constexpr int kReward = 500;

    // The reward: credited to the money model, whatever became of the button meanwhile.
    void AddMoney();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static void Credit();
};
