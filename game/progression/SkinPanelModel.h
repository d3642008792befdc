#pragma once
// The skin table by id, the skin picked in the skin panel and the one equipped. Only
// ownership is saved (one key per skin id); the equipped skin starts empty every launch.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/arch/Architecture.h"
#include "engine/arch/Events.h"
#include "game/progression/SkinSO.h"

class SkinPanelModel : public eng::arch::AbstractModel {
public:
    std::string currentSelectedSkinID;  // empty: nothing picked
    eng::arch::BindableProperty<std::string> currentEquipedSkinID;
    std::shared_ptr<SkinSO> skinSO;  // never null after init (empty when "SkinData" is missing)
    std::unordered_map<std::string, SkinUnitModel> skinDataDic;

protected:
    void OnInit() override;
};
