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
#include "game/ui/ICSCodeBind.h"
#include "game/ui/UIBase.h"

class UIProgress;
class MoneyModel;
class ShopPanelModel;

class UIShopPanel : public Ostrelle::UI::UIBase, public CodeBind::ICSCodeBind {
public:
    // Entries of the template's binding list, in order.
    static constexpr size_t kBindCount = 13;

    UIShopPanel() = default;
    ~UIShopPanel() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    CodeBind::CSCodeBindMono* Mono() const override { return mono_.Get(); }
    eng::Transform* Transform() const override { return transform_.Get(); }
    void InitBind(CodeBind::CSCodeBindMono* csCodeBindMono) override;
    void ClearBind() override;

    eng::arch::IArchitecture* GetArchitecture() const;

    eng::ui::Button* UIMaskButton() const { return UIMaskButton_.Get(); }
    eng::ui::Toggle* ShipToggle() const { return ShipToggle_.Get(); }
    eng::ui::Toggle* KinfeToggle() const { return KinfeToggle_.Get(); }
    eng::ui::Toggle* RodToggle() const { return RodToggle_.Get(); }
    eng::ui::Toggle* HookToggle() const { return HookToggle_.Get(); }
    eng::ui::Text* ItemNameText() const { return ItemNameText_.Get(); }
    eng::ui::Image* DisplayImage() const { return DisplayImage_.Get(); }
    UIProgress* UpgradUIProgress() const;
    eng::ui::Text* TotalMoneyText() const { return TotalMoneyText_.Get(); }
    eng::ui::Text* DescText() const { return DescText_.Get(); }
    eng::ui::Text* CostText() const { return CostText_.Get(); }
    eng::ui::Button* UpgradeButton() const { return UpgradeButton_.Get(); }
    eng::ui::Button* CloseButton() const { return CloseButton_.Get(); }

private:
    void Refresh();
    void OnTab(bool isOn, int tab);

    eng::Ref<CodeBind::CSCodeBindMono> mono_;
    eng::Ref<eng::Transform> transform_;
    eng::Ref<eng::ui::Button> UIMaskButton_;
    eng::Ref<eng::ui::Toggle> ShipToggle_;
    eng::Ref<eng::ui::Toggle> KinfeToggle_;
    eng::Ref<eng::ui::Toggle> RodToggle_;
    eng::Ref<eng::ui::Toggle> HookToggle_;
    eng::Ref<eng::ui::Text> ItemNameText_;
    eng::Ref<eng::ui::Image> DisplayImage_;
    eng::Ref<UIProgress> UpgradUIProgress_;
    eng::Ref<eng::ui::Text> TotalMoneyText_;
    eng::Ref<eng::ui::Text> DescText_;
    eng::Ref<eng::ui::Text> CostText_;
    eng::Ref<eng::ui::Button> UpgradeButton_;
    eng::Ref<eng::ui::Button> CloseButton_;

    MoneyModel* mMoneyModel = nullptr;
    ShopPanelModel* mShopPanelModel = nullptr;
    // The money and purchase listeners close over this panel, which may be freed before its
    // object is (the object goes at the end of the frame): they are removed on both.
    eng::arch::UnRegisterHandle mMoneyListener;
    eng::arch::UnRegisterHandle mUpgradeListener;
};
