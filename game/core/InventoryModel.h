#pragma once
// How many fish each of the two fish stores may hold. Loaded from "capability" and saved on
// every change; a ship upgrade sets it to InitCapability plus the ship levels bought.
#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"

class SaveSystem;

class InventoryModel : public eng::arch::AbstractModel {
public:
    eng::arch::BindableProperty<int> capability;
    int InitCapability = 10;

    // No ship holds more than InitCapability plus its levels: a saved capacity above that is
    // read as that (in memory; the store keeps it until the next ship purchase). Without ship
    // levels nothing is done.
    void FitToShipLevels(int shipLevels);

protected:
    void OnInit() override;

private:
    SaveSystem* saveSystem_ = nullptr;
};
