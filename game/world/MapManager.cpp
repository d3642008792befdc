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
MapModel* Model() { return GameArchitecture::Interface()->GetModel<MapModel>(); }
}  // namespace

void MapManager::Start() { InitMap(); }

void MapManager::InitMap() { GameArchitecture::Interface()->SendEvent(OnMapLoadEvent{Model()->currentMapId.Value()}); }

int MapManager::TravelTarget(int currentMapId) { return currentMapId == 101 ? 102 : 101; }

void MapManager::AutoChangeMap() { AutoChangeMapAsync().Forget(); }

eng::Task MapManager::AutoChangeMapAsync() {
    eng::Ref<MapManager> self = this;
    const eng::CancellationToken token = eng::GetCancellationTokenOnDestroy(this);
    const int target = TravelTarget(Model()->currentMapId.Value());
    Model()->currentMapId.SetValue(target);

    eng::Ref<CircularTransitionController> wipe = m_FadeCircularTransitionController;
    if (!wipe) {
        eng::Log::Error("{}: no wipe to travel behind; map {} is shown at once", name(), target);
        GameArchitecture::Interface()->SendEvent(OnMapLoadEvent{target});
        co_return;
    }
    co_await wipe->PerformTransition([target] { GameArchitecture::Interface()->SendEvent(OnMapLoadEvent{target}); },
                                     0, kTravelWipeSpeed);
    co_await eng::Delay(std::chrono::duration<double>(kCoveredSeconds), token);
    if (!self || !wipe) co_return;
    co_await wipe->PerformTransition(nullptr, 1, kTravelWipeSpeed);
}

void MapManager::ChangeMap(int mapID) {
    CircularTransitionController* wipe = m_FadeCircularTransitionController.Get();
    auto load = [mapID] {
        Model()->currentMapId.SetValue(mapID);
        GameArchitecture::Interface()->SendEvent(OnMapLoadEvent{mapID});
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
