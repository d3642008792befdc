/*
 * Drives map changes through the map model and OnMapLoadEvent, with the circular wipe hiding the
 * switch. AutoChangeMap runs as a detached coroutine that closes the wipe, waits and opens it
 * again, while ChangeMap chains the same steps through callbacks. Both fall back to an immediate
 * switch when no wipe is assigned.
 */
#include "game/world/MapManager.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/world/CircularTransitionController.h"
#include "game/world/MapModel.h"

namespace {
MapModel* Model(eng::arch::IArchitecture* arch) { return arch->GetModel<MapModel>(); }
// For what runs later: the manager's architecture, or the game's when the manager is gone.
eng::arch::IArchitecture* Later(const eng::Ref<MapManager>& self) {
    return self ? self->GetArchitecture() : GameArchitecture::Interface();
}
}  // namespace

eng::arch::IArchitecture* MapManager::GetArchitecture() const { return GameArchitecture::Interface(); }

void MapManager::Start() { InitMap(); }

void MapManager::InitMap() {
    eng::arch::IArchitecture* arch = GetArchitecture();
    arch->SendEvent(OnMapLoadEvent{Model(arch)->currentMapId.Value()});
}

// From 101 this gives 102; from 102, or from an id such as 0, it gives 101.
int MapManager::TravelTarget(int currentMapId) { return currentMapId == 101 ? 102 : 101; }

void MapManager::AutoChangeMap() { AutoChangeMapAsync().Forget(); }

eng::Task MapManager::AutoChangeMapAsync() {
    eng::Ref<MapManager> self = this;
    const eng::CancellationToken token = eng::GetCancellationTokenOnDestroy(this);
    eng::arch::IArchitecture* arch = GetArchitecture();
    const int target = TravelTarget(Model(arch)->currentMapId.Value());
    // The model changes before the wipe starts, so a second call during the travel works from the
    // new id: after 101 became 102 it heads back to 101.
    Model(arch)->currentMapId.SetValue(target);

    eng::Ref<CircularTransitionController> wipe = m_FadeCircularTransitionController;
    if (!wipe) {
        eng::Log::Error("{}: no wipe to travel behind; map {} is shown at once", name(), target);
        arch->SendEvent(OnMapLoadEvent{target});
        co_return;
    }
    co_await wipe->PerformTransition([self, target] { Later(self)->SendEvent(OnMapLoadEvent{target}); },
                                     0, kTravelWipeSpeed);
    // The token ends the wait when the manager is destroyed.
    co_await eng::Delay(std::chrono::duration<double>(kCoveredSeconds), token);
    // Either object may have been destroyed during the waits, so both are checked before the wipe
    // is used again.
    if (!self || !wipe) co_return;
    co_await wipe->PerformTransition(nullptr, 1, kTravelWipeSpeed);
}

void MapManager::ChangeMap(int mapID) {
    CircularTransitionController* wipe = m_FadeCircularTransitionController.Get();
    const eng::Ref<MapManager> self = this;
    // Captures by value because the wipe may run it after ChangeMap has returned. Here the model
    // changes together with the event, not ahead of the wipe as in AutoChangeMapAsync.
    auto load = [self, mapID] {
        eng::arch::IArchitecture* arch = Later(self);
        Model(arch)->currentMapId.SetValue(mapID);
        arch->SendEvent(OnMapLoadEvent{mapID});
    };
    if (!wipe) {
        load();
        return;
    }
    eng::Ref<CircularTransitionController> held = wipe;
    wipe->FadeIn(
        [held, load] {
            load();
            if (held) held->FadeOut(nullptr, kChangeMapWipeSpeed);
        },
        kChangeMapWipeSpeed);
}
