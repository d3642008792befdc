#pragma once
// What the kit root found on itself when it woke: its object, each of its six components in a
// slot of its own, and the components again in the order the root runs them. GameEntry fills
// and clears it and answers every kit class through its static properties; the root's own
// components read their siblings here instead, as the root includes them and they must not
// include it back. Only GameEntry writes it.
#include <typeindex>
#include <utility>
#include <vector>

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

struct RootComponents {
    static constexpr const char* kRootName = "Game Framework";

    static inline eng::Ref<eng::GameObject> root;
    static inline std::vector<std::pair<std::type_index, eng::Ref<ComponentBase>>> running;
    static inline eng::Ref<BaseComponent> base;
    static inline eng::Ref<AntiaddictionComponent> antiaddiction;
    static inline eng::Ref<EventComponent> event;
    static inline eng::Ref<AdComponent> ad;
    static inline eng::Ref<SettingComponent> setting;
    static inline eng::Ref<LocalizationComponent> localization;

    // The component in a slot seen as one of its bases, for a sibling that knows that base
    // but not the component's class; null when the slot is empty or the component has no
    // such base.
    template <class As, class T>
    static As* SlotAs(const eng::Ref<T>& slot) {
        return dynamic_cast<As*>(eng::ObjectRegistry::Resolve(slot.id()));
    }

    static void Clear() {
        root.Reset();
        running.clear();
        base.Reset();
        antiaddiction.Reset();
        event.Reset();
        ad.Reset();
        setting.Reset();
        localization.Reset();
    }
};

}  // namespace Quillmere
