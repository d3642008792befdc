/*
 * Fills the three purchase rows from the shop's tables and passes button presses on to the shop. A
 * row refresh looks up the shop, sets the buy button, then gives ShowRow either the next entry or,
 * on a complete track, a null entry with the whole table to take the last one from. A press buys
 * first and refreshes its row afterwards, so the row and the balance are read from the state the
 * purchase left. Nothing is cached here: counters, prices and money are read again on each
 * refresh.
 */
#include "game/progression/ShopMenu.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameArchitecture.h"
#include "game/core/MoneyModel.h"
#include "game/progression/RefreshShopPanelCommand.h"
#include "game/progression/ShopManager.h"

namespace {

int PlayerMoney() { return GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value(); }

// Looks the instance up on each call and logs when there is none. The refresh methods then return
// early and leave their widgets as they were.
ShopManager* Shop() {
    ShopManager* shop = ShopManager::Instance.Get();
    if (!shop) eng::Log::Error("ShopMenu: there is no ShopManager to buy from");
    return shop;
}

// Each pointer may be null when the scene leaves that widget unset; ShowRow tests them one by one,
// so a row with missing parts still shows the rest.
struct RowWidgets {
    eng::ui::Text* title;
    eng::ui::Text* cost;
    eng::ui::Image* image;
    eng::ui::Slider* progressBar;
};

// What a row shows of a track: the entry to buy next with its price, or the last entry without
// a price once the track is complete.
template <class Row, class T>
void ShowRow(const RowWidgets& row, const std::vector<Row>& rows, bool maxUpgraded, const Row* current,
             float progress, std::shared_ptr<T> Row::*item) {
    // Set before the early return below, so a track without entries still gets its slider value,
    // which is 1 in that case.
    if (row.progressBar) row.progressBar->SetValue(progress);
    const Row* shown = current;
    if (maxUpgraded) {
        if (row.cost) row.cost->SetText("");
        // With a complete track there is no next entry and current is null; back() on an empty
        // table would be undefined, hence the test.
        shown = rows.empty() ? nullptr : &rows.back();
    } else if (row.cost && current) {
        row.cost->SetText("$" + RefreshShopPanelCommand::PriceText(current->cost));
    }
    if (!shown) return;  // a track without entries: nothing to name
    // The member pointer picks the knife, rod or hook out of the row, which lets one template
    // serve three row types. An entry whose item is null clears the title and the picture instead
    // of keeping the previous ones.
    const T* shownItem = (shown->*item).get();
    if (row.title) row.title->SetText(shownItem ? shownItem->DisplayName : "");
    if (row.image) row.image->sprite = shownItem ? shownItem->DisplayImage : "";
}

void SetInteractable(eng::ui::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void ShopMenu::OnEnable() { UpdateAllDisplays(); }

void ShopMenu::Start() { UpdateAllDisplays(); }

// Only sets widget values from the current state, so running it from both OnEnable and Start
// repeats work without changing the result.
void ShopMenu::UpdateAllDisplays() {
    UpdateKnifeUpgradeDisplay();
    UpdateRodUpgradeDisplay();
    UpdateHookUpgradeDisplay();
}

void ShopMenu::UpdateKnifeUpgradeButtonVisibility() {
    ShopManager* shop = Shop();
    if (!shop) return;
    // The order of the two tests matters: the getter throws when no entry is available, and &&
    // keeps it from being called then.
    SetInteractable(knifeUpgradeButton.Get(), shop->IsKnifeUpgradeAvailable() &&
                                                  shop->IsFundsAvailable(shop->GetCurrentKnifeUpgrade().cost));
}

void ShopMenu::UpdateRodUpgradeButtonVisibility() {
    ShopManager* shop = Shop();
    if (!shop) return;
    SetInteractable(rodUpgradeButton.Get(),
                    shop->IsRodUpgradeAvailable() && shop->IsFundsAvailable(shop->GetCurrentRodUpgrade().cost));
}

void ShopMenu::UpdateHookUpgradeButtonVisibility() {
    ShopManager* shop = Shop();
    if (!shop) return;
    SetInteractable(hookUpgradeButton.Get(),
                    shop->IsHookUpgradeAvailable() && shop->IsFundsAvailable(shop->GetCurrentHookUpgrade().cost));
}

void ShopMenu::UpdateKnifeUpgradeDisplay() {
    ShopManager* shop = Shop();
    if (!shop) return;
    UpdateKnifeUpgradeButtonVisibility();
    // The completeness test guards the getter here as well, since taking the address of the
    // current entry would throw on a finished track.
    const bool max = shop->IsKnifeMaxUpgraded();
    ShowRow({knifeUpgradeTitleText.Get(), knifeUpgradeCostText.Get(), knifeUpgradeImage.Get(),
             knifeUpgradeProgressBar.Get()},
            shop->KnifeUpgrades, max, max ? nullptr : &shop->GetCurrentKnifeUpgrade(), shop->GetKnifeUpgradeProgress(),
            &KnifeUpgrade::knife);
    if (BalanceText) BalanceText->SetText("$" + std::to_string(PlayerMoney()));
}

void ShopMenu::UpdateRodUpgradeDisplay() {
    ShopManager* shop = Shop();
    if (!shop) return;
    UpdateRodUpgradeButtonVisibility();
    const bool max = shop->IsRodMaxUpgraded();
    ShowRow({rodUpgradeTitleText.Get(), rodUpgradeCostText.Get(), rodUpgradeImage.Get(), rodUpgradeProgressBar.Get()},
            shop->RodUpgrades, max, max ? nullptr : &shop->GetCurrentRodUpgrade(), shop->GetRodUpgradeProgress(),
            &RodUpgrade::rod);
    if (BalanceText) BalanceText->SetText("$" + std::to_string(PlayerMoney()));
}

void ShopMenu::UpdateHookUpgradeDisplay() {
    ShopManager* shop = Shop();
    if (!shop) return;
    UpdateHookUpgradeButtonVisibility();
    const bool max = shop->IsHookMaxUpgraded();
    ShowRow({hookUpgradeTitleText.Get(), hookUpgradeCostText.Get(), hookUpgradeImage.Get(),
             hookUpgradeProgressBar.Get()},
            shop->HookUpgrades, max, max ? nullptr : &shop->GetCurrentHookUpgrade(), shop->GetHookUpgradeProgress(),
            &HookUpgrade::hook);
    if (BalanceText) BalanceText->SetText("$" + std::to_string(PlayerMoney()));
}

// The purchase comes before the refresh; the other way round the row would still name the entry
// just sold.
void ShopMenu::OnKnifeUpgradeButtonPressed() {
    if (ShopManager* shop = Shop()) shop->OnKnifeUpgradeButtonPressed();
    UpdateKnifeUpgradeDisplay();
}

void ShopMenu::OnRodUpgradeButtonPressed() {
    if (ShopManager* shop = Shop()) shop->OnRodUpgradeButtonPressed();
    UpdateRodUpgradeDisplay();
}

void ShopMenu::OnHookUpgradeButtonPressed() {
    if (ShopManager* shop = Shop()) shop->OnHookUpgradeButtonPressed();
    UpdateHookUpgradeDisplay();
}

// Undoes both steps of DisableUI, which leaves the exit button switched off; without the second
// step a reopened menu could not be left through it.
void ShopMenu::EnableMenu() {
    gameObject()->SetActive(true);
    SetInteractable(exitButton.Get(), true);
}

void ShopMenu::DisableUI() {
    SetInteractable(exitButton.Get(), false);
    gameObject()->SetActive(false);
}

// The menu hides itself before the HUD is enabled, and it still closes when no HUD is set.
void ShopMenu::OnExitButtonPressed() {
    DisableUI();
    if (uiInGameButton) uiInGameButton->EnableMenu();
}
