#pragma once
// A named node of the scene tree holding components. Owned by the Engine; created with
// GameObject::Create and removed with Object::Destroy.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"

namespace eng {

class GameObject : public Object {
public:
    // A new active object in the active scene (or under parent, in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject& other);  // used by Instantiate only
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added, replaced or destroyed; never the same number on two
    // objects, so a lookup remembered against it is only reused on the object it was made on.
    uint64_t componentsVersion() const { return componentsVersion_; }
    // Changes whenever any object gains or loses a component, moves to another parent or
    // sibling place, or is switched on or off: what walks over the hierarchy remembers it.
    static uint64_t hierarchyVersion();
    static void HierarchyChanged();

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    int sceneHandle() const { return scene_; }
    bool isDestroyPending() const { return destroyPending_; }

    // Called once when the object is destroyed (after OnDestroy of its components).
    int AddDestroyListener(std::function<void()> fn);
    void RemoveDestroyListener(int token);

    // Lookups over the loaded scenes and the kept objects (templates are never found).
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void ComponentsChanged();
    static GameObject* CopySubtree(const GameObject* original, Transform* parent, bool worldPositionStays,
                                   const Vec3* pose, float poseRotation);
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend GameObject* Instantiate(const GameObject*, Vec3, float, Transform*);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    int scene_ = 0;
    std::vector<std::pair<int, std::function<void()>>> destroyListeners_;
    int nextListenerToken_ = 1;
    uint64_t componentsVersion_ = 0;
};

// Free functions in the spirit of the engine's static API.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
inline void Destroy(GameObject* go, float delay = 0.0f) { Destroy(static_cast<Object*>(go), delay); }

// Copies original's whole subtree. Refs inside the subtree are remapped into the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vec3 position, float rotationDegrees, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr, bool worldPositionStays = false);

std::vector<GameObject*> AllGameObjects(bool includeInactive);
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates ----

namespace detail {
// Hands p back as a type that depends on T. Component.h includes this header, also from
// Transform.h before Transform is complete, so the lookups that walk the hierarchy reach
// Transform through this and are checked where they are used, by when Transform is complete.
template <class T, class P>
P* DependentOn(P* p) {
    return p;
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    c->cloneFn_ = [](const Component& src) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(src));
    };
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = CachedCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto* child : detail::DependentOn<T>(transform_)->children())
        if (T* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : detail::DependentOn<T>(transform_)->children())
        for (T* t : child->gameObject()->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const auto* t = detail::DependentOn<T>(transform_); t; t = t->parent())
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

template <class T>
T* Instantiate(const T* originalComponent, Transform* parent, bool worldPositionStays) {
    if (!originalComponent) return nullptr;
    const GameObject* src = originalComponent->gameObject();
    // Find the index of the component so we return its counterpart.
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == originalComponent) break;
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllGameObjects(includeInactive))
        if (T* t = go->GetComponent<T>())
            if (includeInactive || t->enabled()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : AllGameObjects(includeInactive))
        for (T* t : go->GetComponents<T>())
            if (includeInactive || t->enabled()) out.push_back(t);
    return out;
}

}  // namespace eng
