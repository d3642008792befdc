/*
 * Resolves the component's architecture to the one GameArchitecture::Interface() returns.
 */
#include "game/world/InteractionController.h"

#include "game/core/GameArchitecture.h"

eng::arch::IArchitecture* InteractionController::GetArchitecture() const { return GameArchitecture::Interface(); }
