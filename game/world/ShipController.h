#pragma once
// The ship holder on the boat: keeps the boat model under m_ContainerTransform in step with the
// ship tier in use, at its first frame and after every ship upgrade.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ShipController : public eng::Component {
public:
    eng::Ref<eng::Transform> m_ContainerTransform;

    eng::Transform* ContainerTransform() const { return m_ContainerTransform.Get(); }

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void ChangeShip();
};
