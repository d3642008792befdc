/*
 * Fills an icon from a fish and swaps picture and title as the selection changes. Widgets are
 * checked before use, so an icon may lack some of them.
 */
#include "game/ui/FishIcon.h"

#include <spdlog/fmt/fmt.h>

#include "game/core/PlayerInventory.h"

void FishIcon::Init(std::shared_ptr<FishItem> fish) {
    fishItem = std::move(fish);
    // An empty fish is stored too, but texts, picture and title stay as they were.
    if (!fishItem) return;
    if (fishName) fishName->SetText(fishItem->fishName);
    if (valueText) valueText->SetText(fmt::format("价值:{0}", fishItem->value));
    if (displayImage) displayImage->sprite = fishItem->icon;
    if (Title) Title->SetActive(false);
}

void FishIcon::OnSelect() {
    if (fishItem && displayImage) displayImage->sprite = fishItem->icon_Outline;
    if (PlayerInventory* inventory = PlayerInventory::Instance.Get()) inventory->currentSelectedFish = fishItem;
    if (Title) Title->SetActive(true);
}

void FishIcon::OnDeSelect() {
    if (fishItem && displayImage) displayImage->sprite = fishItem->icon;
    if (Title) Title->SetActive(false);
}
