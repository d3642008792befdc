#pragma once
// Components carry behaviour. The engine calls the virtual hooks below; see
// docs/architecture.md for the order. Components keep state only in copyable fields and
// register callbacks in Awake/OnEnable/Start, never in constructors, so Instantiate can copy them.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    // Engine hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Whether the loop needs to visit this component every frame (FixedUpdate, Update,
    // LateUpdate). Data-only components (transforms, renderers, colliders) answer false and
    // stay out of the update list; Start still runs for every component.
    virtual bool WantsUpdates() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;  // the owner, which outlives its components
    CloneFn cloneFn_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;     // OnDestroy ran (or is running)
    int updateSlot_ = -1;        // index in the engine's update list
};

}  // namespace eng

// The lookups above are defined with GameObject, which needs Component complete: a source that
// includes this header alone still finds their definitions.
#include "engine/core/GameObject.h"  // IWYU pragma: export
