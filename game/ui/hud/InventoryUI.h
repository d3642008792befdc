#pragma once
// A plain text readout of the money and the two fish stores, on the object of its text.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PlayerInventory;
class PlayerStats;

class InventoryUI : public eng::Component {
public:
    bool displayAllItems = true;  // scene data; false leaves the text alone

    eng::Ref<PlayerInventory> playerInventory;
    eng::Ref<PlayerStats> playerStats;
    eng::Ref<eng::ui::Text> inventoryText;

    void Start() override;
    void Update() override;
};
