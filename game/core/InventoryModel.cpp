#include "game/core/InventoryModel.h"

#include "game/core/SaveSystem.h"

void InventoryModel::OnInit() {
    saveSystem_ = GetSystem<SaveSystem>();
    capability.SetValue(saveSystem_->GetInt("capability", InitCapability));
    capability.Register([this](int value) { saveSystem_->SetInt("capability", value); });
}
