#pragma once
// The kit root "Game Framework": finds its six components and keeps itself across scene loads
// when it wakes, runs their per-frame step, and shuts them down when it
// goes. Every kit class reaches the components through the static properties.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/platform/RootComponents.h"

namespace Quillmere {

class GameEntry : public eng::Component {
public:
    static constexpr const char* kRootName = RootComponents::kRootName;

    static BaseComponent* Base();
    static AntiaddictionComponent* Antiaddiction();
    static EventComponent* Event();
    static AdComponent* Ad();
    static SettingComponent* Setting();
    static LocalizationComponent* Localization();
    static eng::GameObject* Root() { return RootComponents::root.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets every registration (the whole run starting over).
    static void Reset();

private:
    template <class T>
    T* Register();
};

}  // namespace Quillmere
