#include "game/progression/SkinPanelModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

void SkinPanelModel::OnInit() {
    skinSO = eng::Resources::Load<SkinSO>("SkinData");
    if (!skinSO) {
        eng::Log::Error("SkinData could not be loaded: no skins this run");
        skinSO = std::make_shared<SkinSO>();
    }
    // A later row with the same id replaces the earlier one in the table.
    for (const SkinUnitModel& row : skinSO->SkinUnitModelList) skinDataDic[row.id] = row;
}
