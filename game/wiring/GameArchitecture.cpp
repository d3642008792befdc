#include "game/core/GameArchitecture.h"

#include <memory>

#include "game/core/Events.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/SkinPanelModel.h"
#include "game/world/MapModel.h"

void GameArchitecture::Init() {
    // Everything is registered before anything initialises, so a model may reach the save
    // system or another model from its OnInit. The initialisation order is this order.
    RegisterModel(std::make_unique<MoneyModel>());
    RegisterModel(std::make_unique<SkinPanelModel>());
    RegisterModel(std::make_unique<ShopPanelModel>());
    RegisterModel(std::make_unique<InventoryModel>());
    RegisterModel(std::make_unique<HandBookModel>());
    RegisterModel(std::make_unique<MapModel>());
    RegisterSystem(std::make_unique<SaveSystem>());

    // Every catch counts in the handbook, stored or not.
    RegisterEvent<FishCaughtEvent>(
        [this](const FishCaughtEvent& caught) { GetModel<HandBookModel>()->AddFishKilledCount(caught.fishId); });
}
