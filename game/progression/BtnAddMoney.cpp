#include "game/progression/BtnAddMoney.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/platform/ads/ADManager.h"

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
    arch->GetModel<MoneyModel>()->Add(kReward);
    arch->SendEvent(ShowNotificationEvent{"获得" + std::to_string(kReward) + "金币"});
}
