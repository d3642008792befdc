#include "game/progression/BtnAddMoney.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/platform/ADManager.h"

void BtnAddMoney::Awake() {
    auto* button = GetComponent<eng::ui::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The advertisement may report its reward after the button is gone (a scene change): the
    // success action holds nothing of the button.
    button->onClick.AddListener([] { ADManager::Instance::ShowRewardAD(&BtnAddMoney::Credit); });
}

void BtnAddMoney::AddMoney() { Credit(); }

void BtnAddMoney::Credit() {
    GameArchitecture* arch = GameArchitecture::Interface();
    auto& money = arch->GetModel<MoneyModel>()->Money;
    // A balance near the top stays at INT32_MAX instead of wrapping round to a debt.
    const int64_t sum = static_cast<int64_t>(money.Value()) + kReward;
    money.SetValue(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    arch->SendEvent(ShowNotificationEvent{"获得" + std::to_string(kReward) + "金币"});
}
