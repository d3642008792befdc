/*
 * Shows or hides one map's content in answer to load events. LoadMap is the single place that
 * decides, reached from the event and from Start.
 */
#include "game/world/Map.h"

#include "engine/camera/CameraConfiner2D.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/world/CameraManager.h"
#include "game/world/MapModel.h"

void Map::Awake() {
    eng::Ref<Map> self = this;
    GameArchitecture::Interface()
        ->RegisterEvent<OnMapLoadEvent>([self](const OnMapLoadEvent& e) {
            // The reference check covers a call that arrives after this map is gone.
            if (self) self->LoadMap(e.mapID);
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void Map::Start() { LoadMap(GameArchitecture::Interface()->GetModel<MapModel>()->currentMapId.Value()); }

void Map::LoadMap(int mapID) {
    if (mapID != id) {
        if (map) map->SetActive(false);
        return;
    }
    if (map) map->SetActive(true);
    if (CameraManager::Instance) {
        if (eng::CameraConfiner2D* confiner = CameraManager::Instance->CameraConfiner())
            confiner->SetBoundingShape(cameraBound.Get());
    }
    // Only the map whose id matches gets here; an id that no map carries hides them all and writes
    // nothing.
    GameArchitecture::Interface()->GetModel<MapModel>()->currentMapId.SetValue(id);
}
