#pragma once
// The base of a component of which one instance lives for the whole run, kept across scene
// loads. T is the deriving class itself:
//
//     class MapManager : public AD::Runtime::Tools::Tools::SingletonMonoBase<MapManager> { ... };
//
// Instance() answers the one instance: the first active T of the loaded scenes, or else a T
// on a new object named after the class. A T that wakes while another one is the instance
// destroys its whole object; the first stays in charge. A deriving class that overrides
// Awake calls SingletonMonoBase<T>::Awake() first.
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingleton.h"
#include "game/core/TypeNames.h"

namespace AD::Runtime::Tools::Tools {

template <class T>
class SingletonMonoBase : public eng::Component {
public:
    static T* Instance();

    void Awake() override;

protected:
    SingletonMonoBase() = default;
    SingletonMonoBase(const SingletonMonoBase& other) = default;

private:
    // The object's name: the class's full name, namespaces joined with dots.
    static std::string FullName();
    // The place; a new game session forgets it.
    static inline SceneSingleton<T> instance;
    // Recursive, so a T that reaches Instance() while it is being made (from its own Awake)
    // finds itself instead of waiting on itself.
    static inline std::recursive_mutex lockObj;
};

template <class T>
T* SingletonMonoBase<T>::Instance() {
    std::lock_guard<std::recursive_mutex> hold(lockObj);
    if (instance) return instance.Get();
    if (T* found = eng::FindObjectOfType<T>()) {
        // Found before it woke, perhaps: when it wakes it sees itself in the place.
        instance = found;
        eng::DontDestroyOnLoad(found->gameObject());
        return found;
    }
    eng::GameObject* go = eng::GameObject::Create(FullName());
    T* made = go->AddComponent<T>();  // wakes here and takes the place itself
    instance = made;
    eng::DontDestroyOnLoad(go);
    return made;
}

template <class T>
void SingletonMonoBase<T>::Awake() {
    instance.Claim(static_cast<T*>(this), {.keepAcrossLoads = true});
}

template <class T>
std::string SingletonMonoBase<T>::FullName() {
    std::string name = CodeBind::TypeNames::Full(typeid(T));
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

}  // namespace AD::Runtime::Tools::Tools
