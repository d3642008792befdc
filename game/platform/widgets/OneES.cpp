#include "game/platform/widgets/OneES.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Fix {

void OneES::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    es = GetComponent<eng::ui::EventSystem>();
    // Scene callbacks stay for the engine context; this one does nothing once the guard is gone.
    eng::SceneManager::OnSceneLoaded([self = eng::Ref<OneES>(this)](eng::Scene) {
        if (self) self->OnSceneLoaded();
    });
}

void OneES::OnSceneLoaded() {
    const bool anyActive = eng::FindObjectOfType<eng::ui::EventSystem>() != nullptr;
    gameObject()->SetActive(!anyActive);
}

}  // namespace Fix
