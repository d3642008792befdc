#pragma once
// Dresses the player in the equipped skin: when a skin is equipped, the animator takes the
// skin's controller, so the same states play with the skin's drawings. Only the equip event
// changes the look; a player built anew shows the controller it was built with.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng::arch {
class IArchitecture;
}
class SkinPanelModel;

class PlayerController : public eng::Component {
public:
    eng::Ref<eng::Animator> Animator;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    eng::arch::IArchitecture* GetArchitecture() const;

private:
    void OnEquipSkin();

    SkinPanelModel* skinPanelModel = nullptr;  // fetched when the player wakes; models live for the run
};
