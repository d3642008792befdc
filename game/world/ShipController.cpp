/*
 * Sends the ship change command with the container transform, once at the start and again on each
 * change event.
 */
#include "game/world/ShipController.h"

#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/progression/ChangeShipCommand.h"

void ShipController::Start() {
    // The event only reports later changes, so the first model needs this direct call.
    ChangeShip();
    eng::Ref<ShipController> self = this;
    GameArchitecture::Interface()
        ->RegisterEvent<ChangeShipEvent>([self](const ChangeShipEvent&) {
            if (self) self->ChangeShip();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void ShipController::ChangeShip() {
    ChangeShipCommand command(m_ContainerTransform.Get());
    GameArchitecture::Interface()->SendCommand(command);
}
