#include "game/progression/BuySkinCommand.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/progression/SkinPanelModel.h"

void BuySkinCommand::OnExecute() {
    SkinPanelModel* skins = GetModel<SkinPanelModel>();
    SaveSystem* save = GetSystem<SaveSystem>();
    MoneyModel* money = GetModel<MoneyModel>();

    eng::Log::Info("购买或装备皮肤");
    const std::string id = skins->currentSelectedSkinID;
    if (id.empty()) {
        eng::Log::Info("未选择皮肤");
        return;
    }

    if (save->GetInt(id, 0) != 0) {
        skins->currentEquipedSkinID.SetValue(id);
        SendEvent<EquipSkinEvent>();
        SendEvent<BuySkinEvent>();
        eng::Log::Info("装备皮肤");
        SendEvent(ShowNotificationEvent{"装备成功"});
        return;
    }

    auto row = skins->skinDataDic.find(id);
    if (row == skins->skinDataDic.end()) {
        // Only a panel out of step with the table can pick such an id; selling it for nothing
        // would be worse than refusing.
        eng::Log::Error("Skin \"{}\" is not in SkinData; nothing is bought", id);
        return;
    }
    bool paid = false;
    {
        // The price and the skin reach the save file together.
        SaveSystem::Batch purchase;
        paid = money->TrySpend(row->second.cost);
        if (paid) save->SetInt(id, 1);
    }
    if (!paid) {
        eng::Log::Info("金币不够");
        SendEvent(ShowNotificationEvent{MoneyModel::kNotEnoughText});
        return;
    }
    eng::Log::Info("解锁皮肤");
    skins->currentEquipedSkinID.SetValue(id);
    SendEvent<EquipSkinEvent>();
    SendEvent<BuySkinEvent>();
    SendEvent(ShowNotificationEvent{"购买成功"});
}
