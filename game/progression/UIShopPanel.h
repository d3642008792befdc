#pragma once
// The upgrade shop: four tabs (ship, knife, rod, hook) showing the tier in use, the levels
// bought in it, the price of the next level and the button that buys it, beside the money.
// Every change it shows (tab, purchase, money) refreshes it, also while it is hidden; while
// it is shown the HUD hides.
#include "engine/arch/Architecture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BindTable.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIProgress.h"

class MoneyModel;
class ShopPanelModel;

// What the panel's template binds, one field per entry (or run of entries), in entry order.
struct UIShopPanelEntries {
    eng::Ref<eng::ui::Button> UIMaskButton;
    eng::Ref<eng::ui::Toggle> ShipToggle;
    eng::Ref<eng::ui::Toggle> KinfeToggle;
    eng::Ref<eng::ui::Toggle> RodToggle;
    eng::Ref<eng::ui::Toggle> HookToggle;
    eng::Ref<eng::ui::Text> ItemNameText;
    eng::Ref<eng::ui::Image> DisplayImage;
    eng::Ref<UIProgress> UpgradUIProgress;
    eng::Ref<eng::ui::Text> TotalMoneyText;
    eng::Ref<eng::ui::Text> DescText;
    eng::Ref<eng::ui::Text> CostText;
    eng::Ref<eng::ui::Button> UpgradeButton;
    eng::Ref<eng::ui::Button> CloseButton;

    static constexpr auto kTable = CodeBind::MakeBindTable(
        &UIShopPanelEntries::UIMaskButton, &UIShopPanelEntries::ShipToggle, &UIShopPanelEntries::KinfeToggle,
        &UIShopPanelEntries::RodToggle, &UIShopPanelEntries::HookToggle, &UIShopPanelEntries::ItemNameText,
        &UIShopPanelEntries::DisplayImage, &UIShopPanelEntries::UpgradUIProgress, &UIShopPanelEntries::TotalMoneyText,
        &UIShopPanelEntries::DescText, &UIShopPanelEntries::CostText, &UIShopPanelEntries::UpgradeButton,
        &UIShopPanelEntries::CloseButton);
};

class UIShopPanel : public Ostrelle::UI::UIBase, public CodeBind::TableBind<UIShopPanelEntries> {
public:
    UIShopPanel() = default;
    ~UIShopPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    eng::ui::Button* UIMaskButton() const { return Bound().UIMaskButton.Get(); }
    eng::ui::Toggle* ShipToggle() const { return Bound().ShipToggle.Get(); }
    eng::ui::Toggle* KinfeToggle() const { return Bound().KinfeToggle.Get(); }
    eng::ui::Toggle* RodToggle() const { return Bound().RodToggle.Get(); }
    eng::ui::Toggle* HookToggle() const { return Bound().HookToggle.Get(); }
    eng::ui::Text* ItemNameText() const { return Bound().ItemNameText.Get(); }
    eng::ui::Image* DisplayImage() const { return Bound().DisplayImage.Get(); }
    UIProgress* UpgradUIProgress() const { return Bound().UpgradUIProgress.Get(); }
    eng::ui::Text* TotalMoneyText() const { return Bound().TotalMoneyText.Get(); }
    eng::ui::Text* DescText() const { return Bound().DescText.Get(); }
    eng::ui::Text* CostText() const { return Bound().CostText.Get(); }
    eng::ui::Button* UpgradeButton() const { return Bound().UpgradeButton.Get(); }
    eng::ui::Button* CloseButton() const { return Bound().CloseButton.Get(); }

private:
    void Refresh();
    void OnTab(bool isOn, int tab);

    MoneyModel* mMoneyModel = nullptr;
    ShopPanelModel* mShopPanelModel = nullptr;
    // The money and purchase listeners close over this panel, which may be freed before its
    // object is (the object goes at the end of the frame): they are removed on both.
    eng::arch::UnRegisterHandle mMoneyListener;
    eng::arch::UnRegisterHandle mUpgradeListener;
};
