#include "game/platform/settings/SettingComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/platform/settings/PlayerPrefsSettingHelper.h"

namespace Quillmere {

void SettingComponent::Awake() {
    eng::GameObject* helper = eng::GameObject::Create(kHelperName, transform());
    helper->transform()->SetLocalScale({1, 1, 1});
    m_SettingManager.SetSettingHelper(helper->AddComponent<PlayerPrefsSettingHelper>());
}

void SettingComponent::Start() {
    if (!m_SettingManager.Load()) eng::Log::Error("Load settings failure.");
}

}  // namespace Quillmere
