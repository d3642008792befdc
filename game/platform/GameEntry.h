#pragma once
// The kit root "Game Framework": finds its six components and keeps itself across scene loads
// when it wakes, runs their per-frame step, and shuts them down when it
// goes. Every kit class reaches the components through the static properties.
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quillmere {

class ComponentBase;
class BaseComponent;
class AntiaddictionComponent;
class EventComponent;
class AdComponent;
class SettingComponent;
class LocalizationComponent;

class GameEntry : public eng::Component {
public:
    static constexpr const char* kRootName = "Game Framework";

    static BaseComponent* Base();
    static AntiaddictionComponent* Antiaddiction();
    static EventComponent* Event();
    static AdComponent* Ad();
    static SettingComponent* Setting();
    static LocalizationComponent* Localization();
    static eng::GameObject* Root() { return s_Root.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets every registration (the whole run starting over).
    static void Reset();

private:
    template <class T>
    T* Register();

    static inline eng::Ref<eng::GameObject> s_Root;
    static inline std::vector<std::pair<std::type_index, eng::Ref<ComponentBase>>> s_Components;
    static inline eng::Ref<BaseComponent> s_Base;
    static inline eng::Ref<AntiaddictionComponent> s_Antiaddiction;
    static inline eng::Ref<EventComponent> s_Event;
    static inline eng::Ref<AdComponent> s_Ad;
    static inline eng::Ref<SettingComponent> s_Setting;
    static inline eng::Ref<LocalizationComponent> s_Localization;
};

}  // namespace Quillmere
