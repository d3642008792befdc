/*
 * Redraws the shop panel for the tab that ShopPanelModel holds as current. The tab picks a track,
 * the model gives the tier of that track, and the tier's entry picks the row in the ShopManager
 * tables that supplies the texts, picture and price. All early returns come before the first write
 * to the panel, so they leave it as it was.
 */
#include "game/progression/RefreshShopPanelCommand.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/UIShopPanel.h"
#include "game/ui/UIProgress.h"

namespace {
constexpr const char* kCostPrefix = "花费:";

// A null text is passed over, so a panel lacking one still gets the others filled.
void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

struct Shown {
    std::string name, desc, image, cost;
};

// A row without an item still shows its price; name, description and picture are then empty.
Shown OfItem(const Item* item, float cost) {
    Shown shown;
    if (item) {
        shown.name = item->DisplayName;
        shown.desc = item->Desc;
        shown.image = item->DisplayImage;
    }
    shown.cost = RefreshShopPanelCommand::PriceText(cost);
    return shown;
}
}  // namespace

std::string RefreshShopPanelCommand::PriceText(float value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return std::to_string(value);
    // to_chars writes no terminating zero, so the end pointer has to bound the string.
    return std::string(buffer.data(), end);
}

void RefreshShopPanelCommand::OnExecute() {
    ShopPanelModel* shop = GetModel<ShopPanelModel>();
    const int tab = shop->currentIndex;
    eng::Log::Info("刷新属性商店:{}", tab);
    // Tabs 0 to 3 are ship, knife, rod and hook. Both switches below rely on this check, since
    // their default case takes whatever remains as the hook.
    if (tab < 0 || tab > 3) return;
    if (!view) return;
    if (!ShopManager::Instance) {
        eng::Log::Error("No ShopManager: the shop panel is left as it is");
        return;
    }
    const ShopManager& tables = *ShopManager::Instance;

    UpgradeTier tier;
    switch (tab) {
        case 0: tier = shop->ShipTier(); break;
        case 1: tier = shop->KnifeTier(); break;
        case 2: tier = shop->RodTier(); break;
        default: tier = shop->HookTier(); break;
    }
    if (tier.empty()) return;  // reported by ShopManager when it woke

    // The level reads 5 on a complete track: the button goes and every pip shows.
    if (eng::ui::Button* button = view->UpgradeButton()) button->gameObject()->SetActive(!tier.complete());
    if (UIProgress* pips = view->UpgradUIProgress()) pips->Refresh(tier.level);

    const size_t entry = static_cast<size_t>(tier.entry);
    Shown shown;
    switch (tab) {
        case 0:
            // A null ship leaves all of shown empty, and the cost line is then the bare prefix.
            // The ship's cost is an int, so it needs no PriceText.
            if (const auto& ship = tables.ShipUpgrades[entry]) {
                shown = {ship->name, ship->desc, ship->Sprite, std::to_string(ship->cost)};
            }
            break;
        case 1: shown = OfItem(tables.KnifeUpgrades[entry].knife.get(), tables.KnifeUpgrades[entry].cost); break;
        case 2: shown = OfItem(tables.RodUpgrades[entry].rod.get(), tables.RodUpgrades[entry].cost); break;
        default: shown = OfItem(tables.HookUpgrades[entry].hook.get(), tables.HookUpgrades[entry].cost); break;
    }
    SetText(view->CostText(), kCostPrefix + shown.cost);
    SetText(view->ItemNameText(), shown.name);
    SetText(view->DescText(), shown.desc);
    if (eng::ui::Image* image = view->DisplayImage()) image->sprite = shown.image;
}
