/*
 * Drives the shop window by turning its widgets' actions and the game's events into commands. A
 * tab stores its index in the shared ShopPanelModel, and a purchase is reported back by event;
 * both end in Refresh, which hands this panel to RefreshShopPanelCommand. OnAwake makes all the
 * connections once, while OnShow and OnHide only send the HUD its hide and show events.
 */
#include "game/progression/UIShopPanel.h"

#include <string>

#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/progression/RefreshShopPanelCommand.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/ShopUpgradCommand.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/CodeBindExtension.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIProgress.h"

UIShopPanel::~UIShopPanel() {
    mMoneyListener.UnRegister();
    mUpgradeListener.UnRegister();
    RemoveAllButtonListener();
    RemoveAllToggleListener();
}

eng::arch::IArchitecture* UIShopPanel::GetArchitecture() const { return GameArchitecture::Interface(); }

void UIShopPanel::Refresh() {
    RefreshShopPanelCommand command(this);
    GetArchitecture()->SendCommand(command);
}

// A toggle reporting that it went off is ignored, so the tab being left neither overwrites the
// index nor causes a redraw.
void UIShopPanel::OnTab(bool isOn, int tab) {
    if (!isOn) return;
    mShopPanelModel->currentIndex = tab;
    Refresh();
}

void UIShopPanel::OnAwake() {
    UIBase::OnAwake();
    // Must come before the hookups below, since the accessors they use read the bound fields.
    CodeBind::CodeBindExtension::InitBind(*this, gameObject.Get());

    eng::arch::IArchitecture* arch = GetArchitecture();
    mMoneyModel = arch->GetModel<MoneyModel>();
    mShopPanelModel = arch->GetModel<ShopPanelModel>();

    auto hide = [] { Ostrelle::UI::UIManager::Instance().HidePanel<UIShopPanel>(); };
    AddButtonClickListener(CloseButton(), hide);
    AddButtonClickListener(UIMaskButton(), hide);
    AddButtonClickListener(UpgradeButton(), [arch] { arch->SendCommand<ShopUpgradCommand>(); });
    // The number given here is what currentIndex will hold: 0 ship, 1 knife, 2 rod, 3 hook.
    AddToggleClickListener(ShipToggle(), [this](bool isOn, eng::ui::Toggle*) { OnTab(isOn, 0); });
    AddToggleClickListener(KinfeToggle(), [this](bool isOn, eng::ui::Toggle*) { OnTab(isOn, 1); });
    AddToggleClickListener(RodToggle(), [this](bool isOn, eng::ui::Toggle*) { OnTab(isOn, 2); });
    AddToggleClickListener(HookToggle(), [this](bool isOn, eng::ui::Toggle*) { OnTab(isOn, 3); });

    // A money change rewrites this text alone and does not go through Refresh.
    mMoneyListener = mMoneyModel->Money.RegisterWithInitValue([this](int money) {
        if (eng::ui::Text* text = TotalMoneyText()) text->SetText(std::to_string(money));
    });
    mUpgradeListener = arch->RegisterEvent<OnShopUpgradEvent>([this](const OnShopUpgradEvent&) { Refresh(); });
    mMoneyListener.UnRegisterWhenGameObjectDestroyed(gameObject.Get());
    mUpgradeListener.UnRegisterWhenGameObjectDestroyed(gameObject.Get());

    Refresh();
}

void UIShopPanel::OnShow() {
    UIBase::OnShow();
    GetArchitecture()->SendEvent<HideMainUIEvent>();
}

void UIShopPanel::OnHide() {
    UIBase::OnHide();
    GetArchitecture()->SendEvent<ShowMainUIEvent>();
}

void UIShopPanel::OnDestroy() {
    UIBase::OnDestroy();
    Ostrelle::UI::UIManager::Instance().DestroyPanel<UIShopPanel>();
}
