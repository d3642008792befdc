/*
 * Builds, links, searches and copies the nodes of the scene tree, while the Engine owns them and
 * handles waking, activation and destruction. A new object is adopted by the Engine first and then
 * gets its transform, parent and other components, with wakes suspended until the links are in
 * place. Changes to component lists and active flags advance one process-wide counter that
 * remembered lookups can be checked against. Copying goes through CopySubtree, which clones the
 * nodes first and joins their transforms afterwards.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
    ComponentsChanged();
}

// Components, scene, destroy listeners and a pending destroy are not carried over; CopySubtree
// fills in the first two.
GameObject::GameObject(const GameObject& other)
    : Object(other), tag_(other.tag_), layer_(other.layer_), activeSelf_(other.activeSelf_) {
    ComponentsChanged();
}

namespace {
std::atomic<uint64_t> gHierarchyVersion{0};
}  // namespace

uint64_t GameObject::hierarchyVersion() { return gHierarchyVersion.load(std::memory_order_relaxed); }
void GameObject::HierarchyChanged() { ++gHierarchyVersion; }
// The stamp is the shared counter's new value, so one step both marks the hierarchy as changed and
// gives a number no other object holds: from 7, two objects changed in turn get 8 and 9.
void GameObject::ComponentsChanged() { componentsVersion_ = ++gHierarchyVersion; }

GameObject::~GameObject() {
    // Components go first, in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = e.Adopt(std::move(go));
    raw->scene_ = e.activeScene();
    e.SuspendWakes();
    // Sets transform_, which the SetParent call below dereferences.
    raw->AddComponent<Transform>();
    if (parent) raw->transform_->SetParent(parent, false);
    e.ResumeWakes();
    return raw;
}

// Transforms don't come through here but through ReplaceTransform. The Engine is told last, when
// the component already knows its owner and can be found by lookups.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ComponentsChanged();
    Engine::Get().OnComponentAttached(raw);
}

// Keeps the transform at index 0. A transform already present hands over its pose, its parent, its
// place among its siblings and its children, so the tree around the object stays as it was.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    Transform* old = transform_;
    if (old) {
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t.get());
        for (Transform* c : t->children_) c->parent_ = t.get();
        // The old transform is destroyed when slot 0 is overwritten below; by then it must not
        // refer to relatives that belong to the new one.
        old->parent_ = nullptr;
        old->children_.clear();
    }
    transform_ = t.get();
    if (!components_.empty() && components_[0].get() == old)
        components_[0] = std::move(t);
    else
        components_.insert(components_.begin(), std::move(t));
    ComponentsChanged();
}

// Climbs to the root, and one inactive ancestor is enough for false. Only the root's scene is
// consulted, so nothing under a template root counts as active.
bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    Transform* p = transform_ ? transform_->parent() : nullptr;
    if (p) return p->gameObject()->activeInHierarchy();
    return scene_ != Engine::kTemplateScene;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Taken before the flag flips. Switching a child on under an inactive parent gives false
    // before and after, so the flag changes but the Engine is not called.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    HierarchyChanged();
    bool now = activeInHierarchy();
    if (was && !now) Engine::Get().Deactivate(this);
    if (!was && now) Engine::Get().Activate(this);
}

int GameObject::AddDestroyListener(std::function<void()> fn) {
    int token = nextListenerToken_++;
    destroyListeners_.emplace_back(token, std::move(fn));
    return token;
}

void GameObject::RemoveDestroyListener(int token) {
    auto& l = destroyListeners_;
    l.erase(std::remove_if(l.begin(), l.end(), [&](auto& p) { return p.first == token; }), l.end());
}

// The result is a snapshot in the Engine's order. Its raw pointers don't keep the objects alive.
// Empty slots in the Engine's list are skipped.
std::vector<GameObject*> AllGameObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    for (const auto& go : Engine::Get().objects()) {
        if (!go || go->sceneHandle() == Engine::kTemplateScene) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        out.push_back(go.get());
    }
    return out;
}

// With duplicate names the first in the Engine's order wins. Each call builds the full list of
// active objects.
GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* go : AllGameObjects(false))
        if (go->name() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : AllGameObjects(false))
        if (go->tag() == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : AllGameObjects(false))
        if (go->tag() == tag) out.push_back(go);
    return out;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    Engine::Get().ScheduleDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Engine::Get().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The root's object is what gets moved, so a call on a nested child acts on the top of its
    // tree.
    Engine::Get().MoveToScene(object->transform()->root()->gameObject(), Engine::kKeptScene);
}

namespace {
// Parents come before their children, so the original is at index 0 and its copy is
// copies.front().
void CollectSubtree(const GameObject* go, std::vector<const GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

GameObject* GameObject::CopySubtree(const GameObject* original, Transform* parent, bool worldPositionStays,
                                    const Vec3* pose, float poseRotation) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    Engine& e = Engine::Get();
    std::vector<const GameObject*> src;
    CollectSubtree(original, src);

    e.SuspendWakes();
    std::vector<GameObject*> copies;
    copies.reserve(src.size());
    {
        CloneContext ctx;
        for (const GameObject* go : src) {
            // Every object and component gets its new id before the first clone is made, so a
            // reference to something later in the subtree can already be remapped.
            ctx.Map(go->GetInstanceId(), ObjectRegistry::Reserve());
            for (const auto& c : go->components()) ctx.Map(c->GetInstanceId(), ObjectRegistry::Reserve());
        }
        for (const GameObject* go : src) {
            std::unique_ptr<GameObject> copy(new GameObject(*go));
            GameObject* raw = e.Adopt(std::move(copy));
            for (const auto& c : go->components()) {
                if (!c->cloneFn_) continue;
                std::unique_ptr<Component> cc = c->cloneFn_(*c);
                if (auto* t = dynamic_cast<Transform*>(cc.get())) {
                    // Ownership passes from cc to a Transform pointer; without the release both
                    // would delete it.
                    cc.release();
                    raw->ReplaceTransform(std::unique_ptr<Transform>(t));
                } else {
                    raw->AttachComponent(std::move(cc));
                }
            }
            copies.push_back(raw);
        }
    }
    // Rebuild the hierarchy in the original's child order.
    for (size_t i = 0; i < src.size(); ++i) {
        copies[i]->scene_ = e.activeScene();
        for (Transform* child : src[i]->transform()->children()) {
            // src and copies run in parallel, so a child found at src[2] has its copy at
            // copies[2].
            auto it = std::find(src.begin(), src.end(), child->gameObject());
            GameObject* childCopy = copies[static_cast<size_t>(it - src.begin())];
            childCopy->transform_->parent_ = copies[i]->transform_;
            copies[i]->transform_->children_.push_back(childCopy->transform_);
        }
    }
    GameObject* root = copies.front();
    root->SetName(original->name() + "(Clone)");
    Vec3 wp = original->transform()->position();
    float wr = original->transform()->eulerZ();
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
        // The scene must be settled before the activeInHierarchy check below, which reads it at
        // the root.
        e.MoveToScene(root, parent->gameObject()->sceneHandle());
        // Otherwise the copy keeps its local values and stands to the new parent as the original
        // stood to its own.
        if (worldPositionStays) {
            root->transform_->SetPosition(wp);
            root->transform_->SetEulerZ(wr);
        }
    } else {
        // Without a parent the world pose is used whatever the flag says: an original at local x 2
        // under an unrotated, unscaled parent at x 10 gives a root at 12.
        root->transform_->SetPosition(wp);
        root->transform_->SetEulerZ(wr);
    }
    if (pose) {
        root->transform_->SetPosition(*pose);
        root->transform_->SetEulerZ(poseRotation);
    }
    // A template's copy can become active here although the template is not, because it has left
    // the template scene.
    if (root->activeInHierarchy()) e.Activate(root);
    e.ResumeWakes();
    return root;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return GameObject::CopySubtree(original, parent, worldPositionStays, nullptr, 0);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, float rotationDegrees, Transform* parent) {
    return GameObject::CopySubtree(original, parent, false, &position, rotationDegrees);
}

}  // namespace eng
