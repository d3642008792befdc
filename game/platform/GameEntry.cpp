/*
 * Awake registers the components in RootComponents, and the static accessors, Update and OnDestroy
 * work from there. On a first registration the order of the Register calls fills running, so it is
 * also the order of the OnUpdate and Shutdown calls. An accessor gives null while its component is
 * absent.
 */
#include "game/platform/GameEntry.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/compliance/AntiaddictionComponent.h"
#include "game/platform/BaseComponent.h"
#include "game/platform/pools/EventComponent.h"
#include "game/platform/localization/LocalizationComponent.h"
#include "game/platform/settings/SettingComponent.h"

namespace Quillmere {

BaseComponent* GameEntry::Base() { return RootComponents::base.Get(); }
AntiaddictionComponent* GameEntry::Antiaddiction() { return RootComponents::antiaddiction.Get(); }
EventComponent* GameEntry::Event() { return RootComponents::event.Get(); }
AdComponent* GameEntry::Ad() { return RootComponents::ad.Get(); }
SettingComponent* GameEntry::Setting() { return RootComponents::setting.Get(); }
LocalizationComponent* GameEntry::Localization() { return RootComponents::localization.Get(); }

template <class T>
T* GameEntry::Register() {
    const std::type_index type(typeid(T));
    // A live component of this type is handed back as it is, so a type has at most one entry in
    // running.
    for (auto& [t, c] : RootComponents::running)
        if (t == type && c) return static_cast<T*>(c.Get());
    std::erase_if(RootComponents::running, [&](const auto& entry) { return entry.first == type; });
    // A component that is not found gives null and leaves no entry, so Update and OnDestroy pass
    // it by.
    T* found = GetComponent<T>();
    if (found) RootComponents::running.emplace_back(type, eng::Ref<ComponentBase>(found));
    return found;
}

void GameEntry::Awake() {
    // Kept from the start: the start scene may hand over to the hub before any first frame.
    eng::DontDestroyOnLoad(gameObject());
    RootComponents::root = gameObject();
    RootComponents::base = Register<BaseComponent>();
    RootComponents::antiaddiction = Register<AntiaddictionComponent>();
    RootComponents::event = Register<EventComponent>();
    RootComponents::ad = Register<AdComponent>();
    RootComponents::localization = Register<LocalizationComponent>();
    RootComponents::setting = Register<SettingComponent>();
}

void GameEntry::Start() { transform()->SetAsLastSibling(); }

void GameEntry::Update() {
    const float elapse = eng::Time::deltaTime();
    const float real = eng::Time::unscaledDeltaTime();
    // A copy, since an OnUpdate that changed running would upset a loop over the list itself; the
    // Ref is still asked at its turn, so a component destroyed during the loop is skipped.
    const auto components = RootComponents::running;
    for (const auto& entry : components)
        if (ComponentBase* c = entry.second.Get()) c->OnUpdate(elapse, real);
}

void GameEntry::OnDestroy() {
    // Shutdown can act on the root itself, as BaseComponent's does, so this loop too runs over a
    // copy.
    const auto components = RootComponents::running;
    for (const auto& entry : components)
        if (ComponentBase* c = entry.second.Get()) c->Shutdown();
    RootComponents::running.clear();
}

void GameEntry::Reset() { RootComponents::Clear(); }

}  // namespace Quillmere
