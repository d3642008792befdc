#pragma once
// The older shop menu: one row each for the knife, the rod and the hook, with the entry to buy
// next (name, picture, price), the progress along the track and a buy button, and the
// player's money. Its buttons buy directly through ShopManager; its exit brings the HUD back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/HudControls.h"


class ShopMenu : public eng::Component {
public:
    // Scene data.
    eng::Ref<eng::ui::Button> exitButton;
    eng::Ref<HudControls> uiInGameButton;  // the HUD (UIInGameButton)
    eng::Ref<eng::ui::Text> BalanceText;

    eng::Ref<eng::ui::Text> knifeUpgradeTitleText;
    eng::Ref<eng::ui::Text> knifeUpgradeCostText;
    eng::Ref<eng::ui::Image> knifeUpgradeImage;
    eng::Ref<eng::ui::Slider> knifeUpgradeProgressBar;
    eng::Ref<eng::ui::Button> knifeUpgradeButton;

    eng::Ref<eng::ui::Text> rodUpgradeTitleText;
    eng::Ref<eng::ui::Text> rodUpgradeCostText;
    eng::Ref<eng::ui::Image> rodUpgradeImage;
    eng::Ref<eng::ui::Slider> rodUpgradeProgressBar;
    eng::Ref<eng::ui::Button> rodUpgradeButton;

    eng::Ref<eng::ui::Text> hookUpgradeTitleText;
    eng::Ref<eng::ui::Text> hookUpgradeCostText;
    eng::Ref<eng::ui::Image> hookUpgradeImage;
    eng::Ref<eng::ui::Slider> hookUpgradeProgressBar;
    eng::Ref<eng::ui::Button> hookUpgradeButton;

    // Handlers for the scene's buttons: one purchase, then that row shows the result.
    void OnKnifeUpgradeButtonPressed();
    void OnRodUpgradeButtonPressed();
    void OnHookUpgradeButtonPressed();
    void OnExitButtonPressed();

    // Called by the HUD.
    void EnableMenu();
    void DisableUI();

    // Each row refreshes its own button, slider, name, picture and price, and the balance.
    void UpdateKnifeUpgradeDisplay();
    void UpdateRodUpgradeDisplay();
    void UpdateHookUpgradeDisplay();
    void UpdateKnifeUpgradeButtonVisibility();
    void UpdateRodUpgradeButtonVisibility();
    void UpdateHookUpgradeButtonVisibility();

    void OnEnable() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void UpdateAllDisplays();
};
