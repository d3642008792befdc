/*
 * Hooks the ambient sound to the launcher's idle and firing events. Start makes the connection,
 * and Update makes it again if the launcher goes away while the hub is the active scene.
 */
#include "game/world/OceanAmbientSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"
#include "game/fishing/HookLauncher.h"

void OceanAmbientSound::Start() { Acquire(); }

void OceanAmbientSound::Update() {
    // Other scenes are left alone; in the hub the search, warning included, repeats each frame
    // until a launcher turns up.
    if (HookLauncher || eng::SceneManager::GetActiveScene().name() != Scenes::kHub) return;
    eng::Log::Warning("HookLauncher is null, reacquiring...");
    Acquire();
}

void OceanAmbientSound::Acquire() {
    // The member HookLauncher hides the class of the same name in here, hence the leading :: on
    // the type.
    eng::GameObject* boat = eng::GameObject::FindWithTag("PlayerBoat");
    ::HookLauncher* launcher = boat ? boat->GetComponentInChildren<::HookLauncher>() : nullptr;
    HookLauncher = launcher;
    if (!launcher) return;
    eng::Ref<OceanAmbientSound> self = this;
    launcher->enterIdleStateEvent
        .Register([self] {
            if (self) self->playAbovewater();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    launcher->enterFiringStateEvent
        .Register([self] {
            if (self) self->playUnderwater();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}
