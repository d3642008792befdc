/*
 * Swaps the animator's controller whenever an equip event arrives. Awake fetches the model and
 * registers the listener, which ends with the game object. The handler ignores the event's content
 * and reads the equipped id from the model, so the id has to be set there before the event is
 * sent.
 */
#include "game/world/PlayerController.h"

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/progression/SkinPanelModel.h"

eng::arch::IArchitecture* PlayerController::GetArchitecture() const { return GameArchitecture::Interface(); }

void PlayerController::Awake() {
    eng::arch::IArchitecture* arch = GetArchitecture();
    skinPanelModel = arch->GetModel<SkinPanelModel>();
    eng::Ref<PlayerController> self = this;
    arch->RegisterEvent<EquipSkinEvent>([self](const EquipSkinEvent&) {
            if (self) self->OnEquipSkin();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

// Looks up the id's row, then loads the controller it names. The swap is the last step, after
// every check, so a failure on the way leaves the current look untouched.
void PlayerController::OnEquipSkin() {
    if (!skinPanelModel) return;
    const std::string& id = skinPanelModel->currentEquipedSkinID.Value();
    auto row = skinPanelModel->skinDataDic.find(id);
    if (row == skinPanelModel->skinDataDic.end()) {
        // An id without a row ends here, because the end iterator must not be dereferenced below.
        eng::Log::Error("The skin \"{}\" is not in the skin table; the player keeps its look", id);
        return;
    }
    const std::string& controllerName = row->second.animatorControllerName;
    std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(controllerName);
    if (!controller) {
        // An animator without a controller would freeze the player in its last pose.
        eng::Log::Error("The skin \"{}\" names the animator controller \"{}\", which could not be loaded; the player keeps its look",
                        id, controllerName);
        return;
    }
    if (!Animator) {
        eng::Log::Error("PlayerController on \"{}\" has no animator to dress in the skin \"{}\"", name(), id);
        return;
    }
    Animator->SetRuntimeAnimatorController(std::move(controller));
}
