#pragma once
// Fills the shop panel for the open tab: the tier in use, its pips, its price, and the
// upgrade button, which goes once the track is complete.
#include <string>

#include "engine/arch/Architecture.h"

class UIShopPanel;

class RefreshShopPanelCommand : public eng::arch::AbstractCommand {
public:
    explicit RefreshShopPanelCommand(UIShopPanel* panel) : view(panel) {}

    UIShopPanel* view;

    // A price as the shop shows it: the shortest text that reads back as the same float
    // (50 is "50", 99.9 is "99.9").
    static std::string PriceText(float value);

protected:
    void OnExecute() override;
};
