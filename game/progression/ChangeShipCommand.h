#pragma once
// Puts the boat model of the ship tier in use under the ship holder, replacing what was there.
#include "engine/arch/Architecture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ChangeShipCommand : public eng::arch::AbstractCommand {
public:
    explicit ChangeShipCommand(eng::Transform* containerTransform) : ContainerTransform(containerTransform) {}

    eng::Ref<eng::Transform> ContainerTransform;

protected:
    void OnExecute() override;
};
