#include "game/fishing/MoneyBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"

std::string MoneyBag::PrefsKey(int32_t bagId) { return "MoneyBag" + std::to_string(bagId); }

void MoneyBag::Awake() {
    eng::Ref<MoneyBag> self = this;
    GameArchitecture::Interface()
        ->RegisterEvent<OnHookEnter>([self](const OnHookEnter&) {
            if (self) self->Spawn();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    saveSystem = GameArchitecture::Interface()->GetSystem<SaveSystem>();
    // Hidden until the first cast rolls for it; hiding here keeps OnEnable from running now.
    gameObject()->SetActive(false);
}

void MoneyBag::OnEnable() {
    if (needSave && saveSystem && saveSystem->GetInt(PrefsKey(id), 0) == 1) value /= 2;
}

void MoneyBag::Spawn() { gameObject()->SetActive(eng::Random::Range(0, 100) < rarity); }

void MoneyBag::GetMoney() {
    // Two hook contacts in one step would otherwise pay a bag twice.
    if (!gameObject()->activeInHierarchy()) return;
    GameArchitecture* arch = GameArchitecture::Interface();
    if (auto* money = arch->GetModel<MoneyModel>()) money->Add(value);
    arch->SendEvent(ShowNotificationEvent("获得" + std::to_string(value) + "金币"));
    gameObject()->SetActive(false);
    if (needSave && saveSystem) saveSystem->SetInt(PrefsKey(id), 1);
}
