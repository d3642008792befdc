#include "game/platform/GameEntry.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/BaseComponent.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/SettingComponent.h"

namespace Quillmere {

BaseComponent* GameEntry::Base() { return s_Base.Get(); }
AntiaddictionComponent* GameEntry::Antiaddiction() { return s_Antiaddiction.Get(); }
EventComponent* GameEntry::Event() { return s_Event.Get(); }
AdComponent* GameEntry::Ad() { return s_Ad.Get(); }
SettingComponent* GameEntry::Setting() { return s_Setting.Get(); }
LocalizationComponent* GameEntry::Localization() { return s_Localization.Get(); }

template <class T>
T* GameEntry::Register() {
    const std::type_index type(typeid(T));
    for (auto& [t, c] : s_Components)
        if (t == type && c) return static_cast<T*>(c.Get());
    std::erase_if(s_Components, [&](const auto& entry) { return entry.first == type; });
    T* found = GetComponent<T>();
    if (found) s_Components.emplace_back(type, eng::Ref<ComponentBase>(found));
    return found;
}

void GameEntry::Awake() {
    // Kept from the start: the start scene may hand over to the hub before any first frame.
    eng::DontDestroyOnLoad(gameObject());
    s_Root = gameObject();
    s_Base = Register<BaseComponent>();
    s_Antiaddiction = Register<AntiaddictionComponent>();
    s_Event = Register<EventComponent>();
    s_Ad = Register<AdComponent>();
    s_Localization = Register<LocalizationComponent>();
    s_Setting = Register<SettingComponent>();
}

void GameEntry::Start() { transform()->SetAsLastSibling(); }

void GameEntry::Update() {
    const float elapse = eng::Time::deltaTime();
    const float real = eng::Time::unscaledDeltaTime();
    const auto components = s_Components;
    for (const auto& entry : components)
        if (ComponentBase* c = entry.second.Get()) c->OnUpdate(elapse, real);
}

void GameEntry::OnDestroy() {
    const auto components = s_Components;
    for (const auto& entry : components)
        if (ComponentBase* c = entry.second.Get()) c->Shutdown();
    s_Components.clear();
}

void GameEntry::Reset() {
    s_Root.Reset();
    s_Components.clear();
    s_Base.Reset();
    s_Antiaddiction.Reset();
    s_Event.Reset();
    s_Ad.Reset();
    s_Setting.Reset();
    s_Localization.Reset();
}

}  // namespace Quillmere
