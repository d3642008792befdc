#pragma once
// Fills the shop panel for the open tab: the tier in use, its pips, its price, and the
// upgrade button, which goes once the track is complete.
#include "engine/arch/Architecture.h"

class UIShopPanel;

class RefreshShopPanelCommand : public eng::arch::AbstractCommand {
public:
    explicit RefreshShopPanelCommand(UIShopPanel* view) : view(view) {}

    UIShopPanel* view;

protected:
    void OnExecute() override;
};
