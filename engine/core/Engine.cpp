/*
 * Runs the player loop and the life cycle of objects, components, services and scenes. Step drives
 * one frame: starts, fixed steps, updates and service phases, then deferred destroys, a pending
 * scene load and the compaction of the lists. Wake and EnableComponent fill the start queue and
 * update list that Step consumes. Callbacks may create or destroy things in the middle of a walk,
 * so subtree walks use snapshots of Ref handles, and removal leaves null slots in the object and
 * update lists until they are compacted.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

// Parents come before their children, so waking and teardown run from the root down.
void CollectPreOrder(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* c : go->transform()->children()) CollectPreOrder(c->gameObject(), out);
}
}  // namespace

// The counter is shared by the whole process, so a service type has the same slot in each engine,
// and an engine's table can hold null for types it has not made.
size_t detail::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

Engine::Engine() {
    if (g_current) Log::Warning("A second engine context replaces the current one");
    g_current = this;
    Time::Reset();
    // Ordinary scenes have handles from 1 up; the kept and template scenes are negative, which
    // LoadPendingScene relies on.
    scenes_.push_back({nextSceneHandle_++, "Untitled", -1, true});
    activeScene_ = scenes_.back().handle;
}

// Destroy callbacks may create new objects, so the sweep is repeated, at most four times.
// g_current is cleared last, so Get() in those callbacks still finds this engine while it is
// current.
Engine::~Engine() {
    // Tear every object down through the ordinary destroy path so listeners unhook.
    for (int pass = 0; pass < 4 && !objects_.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        // The roots are collected first because callbacks may add to objects_ during the
        // destruction.
        for (auto& go : objects_)
            if (go && !go->transform()->parent()) roots.emplace_back(go.get());
        for (auto& r : roots)
            if (r) DestroySubtree(r.Get());
        CompactObjects();
    }
    // Services go in reverse order of creation, so a later one may still use an earlier one.
    while (!services_.empty()) {
        std::unique_ptr<EngineService> s = std::move(services_.back());
        services_.pop_back();
        // The slot is cleared before the service is deleted, so FindService gives null while its
        // destructor runs.
        for (EngineService*& slot : serviceSlots_)
            if (slot == s.get()) slot = nullptr;
        s.reset();
    }
    serviceSlots_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Get() {
    if (!g_current) {
        // A program that forgot to make a context gets one that lives to the end.
        static Engine fallback;
        // The constructor has set g_current, so later calls skip this branch while the fallback
        // stays current.
        return fallback;
    }
    return *g_current;
}

Engine* Engine::Current() { return g_current; }

GameObject* Engine::Adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    return raw;
}

// On an inactive object the component stays asleep until the object is activated. While wakes are
// suspended the whole object is queued; it may be queued more than once, as Wake skips Awake for
// components that have had it.
void Engine::OnComponentAttached(Component* c) {
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) return;
    if (wakeSuspend_ > 0) {
        wakeQueue_.emplace_back(go);
        return;
    }
    // Awake may destroy its own object at once: only touch what is still alive afterwards.
    Ref<Component> alive = c;
    Ref<GameObject> owner = go;
    // The flag is set before the call, so a wake that comes back to this component from inside its
    // Awake does not run it twice.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (alive && owner && c->enabled_ && !c->destroyed_ && go->activeInHierarchy()) EnableComponent(c);
}

void Engine::Activate(GameObject* go) {
    if (wakeSuspend_ > 0) {
        wakeQueue_.emplace_back(go);
        return;
    }
    Wake(go);
}

// Suspensions nest, and the end of the outermost one releases the queue. The count is 0 by then,
// so objects made by the released Awakes wake at once.
void Engine::ResumeWakes() {
    if (wakeSuspend_ > 0) --wakeSuspend_;
    if (wakeSuspend_ > 0) return;
    while (!wakeQueue_.empty()) {
        // Moved out before the walk, since an Awake may open a suspension of its own and fill
        // wakeQueue_ again.
        auto queue = std::move(wakeQueue_);
        wakeQueue_.clear();
        for (auto& r : queue)
            if (r && r->activeInHierarchy()) Wake(r.Get());
    }
}

void Engine::Wake(GameObject* root) {
    std::vector<Ref<GameObject>> order;
    CollectPreOrder(root, order);
    for (auto& r : order) {
        GameObject* go = r.Get();
        if (!go || !go->activeInHierarchy()) continue;
        // Components added during Awake are handled by AddComponent itself.
        size_t n = go->components_.size();
        // r is tested before go is read again, because a callback may have freed the object; the
        // last bound covers components removed meanwhile.
        for (size_t i = 0; i < n && r && i < go->components_.size(); ++i) {
            Ref<Component> c = go->components_[i].get();
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (!r) break;  // Awake destroyed the object at once
            if (c && !c->destroyed_ && c->enabled_ && go->activeInHierarchy()) EnableComponent(c.Get());
        }
    }
}

// Objects in the subtree that were already inactive are visited too; DisableComponent returns at
// once for components without a pending OnEnable.
void Engine::Deactivate(GameObject* root) {
    std::vector<Ref<GameObject>> order;
    CollectPreOrder(root, order);
    for (auto& r : order) {
        GameObject* go = r.Get();
        if (!go) continue;
        size_t n = go->components_.size();
        for (size_t i = 0; i < n && i < go->components_.size(); ++i) DisableComponent(go->components_[i].get());
    }
}

// enableCalled_ pairs each OnEnable with one OnDisable. A component disabled before its Start is
// queued again when next enabled, and RunStarts skips a duplicate entry by started_. The lists are
// filled before OnEnable, so a component that disables itself there is taken out properly.
void Engine::EnableComponent(Component* c) {
    if (c->enableCalled_ || c->destroyed_) return;
    c->enableCalled_ = true;
    if (!c->started_) startQueue_.emplace_back(c);
    if (c->WantsUpdates() && c->updateSlot_ < 0) {
        c->updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(c);
    }
    c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    if (c->updateSlot_ >= 0) {
        // The slot is nulled, not erased: ForEachUpdatable may be walking the list by index, and
        // the other components' updateSlot_ values must stay right.
        updateList_[static_cast<size_t>(c->updateSlot_)] = nullptr;
        c->updateSlot_ = -1;
        updateListDirty_ = true;
    }
    c->OnDisable();
}

void Engine::ScheduleDestroy(Object* object, float delay) {
    // Only a destroy without delay marks the object, which keeps its components from starting; a
    // delayed one leaves them running as usual until it is due.
    if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = delay <= 0 ? true : go->destroyPending_;
    pendingDestroy_.push_back({Ref<Object>(object), Time::time() + std::max(0.0f, delay)});
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroySubtree(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    GameObject* go = c->gameObject();
    if (c == go->transform()) {
        Log::Warning("Destroying the transform of \"{}\" is not possible; destroy the object", go->name());
        return;
    }
    DisableComponent(c);
    // Set before the callbacks, so a destroy of the same component from its own OnDestroy returns
    // at the top.
    c->destroyed_ = true;
    go->ComponentsChanged();
    for (auto& s : services_) s->OnComponentDestroying(c);
    // OnDestroy is the counterpart of Awake: a component that never woke gets neither.
    if (c->awoken_) c->OnDestroy();
    auto& list = go->components_;
    // Looked up only now, as OnDestroy may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Works in stages over one snapshot: component callbacks, object notices and listeners, unlinking,
// then freeing. This function frees no object before the last stage, so callbacks can still reach
// parents and children.
void Engine::DestroySubtree(GameObject* root) {
    if (!root) return;
    std::vector<Ref<GameObject>> order;
    CollectPreOrder(root, order);
    if (root->activeInHierarchy()) Deactivate(root);
    for (auto& r : order) {
        GameObject* go = r.Get();
        if (!go) continue;
        go->destroyPending_ = true;
        size_t n = go->components_.size();
        for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            DisableComponent(c);  // an object made active again by a callback
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            go->ComponentsChanged();
            for (auto& s : services_) s->OnComponentDestroying(c);
            if (c->awoken_) c->OnDestroy();
        }
    }
    for (auto& r : order) {
        GameObject* go = r.Get();
        if (!go) continue;
        for (auto& s : services_) s->OnGameObjectDestroying(go);
        // Moved out so that a listener which adds or removes listeners does not disturb the walk.
        auto listeners = std::move(go->destroyListeners_);
        go->destroyListeners_.clear();
        for (auto& [token, fn] : listeners) fn();
    }
    // Unlink and free.
    if (root->transform()->parent()) {
        auto& sib = root->transform()->parent()->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root->transform()), sib.end());
        root->transform()->parent_ = nullptr;
    }
    // Links inside the subtree are cut before the first object is freed, so none points to freed
    // memory while the rest go.
    for (auto& r : order) {
        if (GameObject* go = r.Get()) {
            go->transform()->parent_ = nullptr;
            go->transform()->children_.clear();
        }
    }
    for (auto& r : order) {
        GameObject* go = r.Get();
        if (!go) continue;
        auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == go; });
        if (it != objects_.end()) {
            it->reset();
            objectsDirty_ = true;
        }
    }
}

// Destroys requested by destroy callbacks are handled in the same frame if due, for up to 16
// passes; what is left waits for the next frame.
void Engine::ProcessDestroys() {
    for (int guard = 0; guard < 16 && !pendingDestroy_.empty(); ++guard) {
        float now = Time::time();
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroy_) {
            if (!p.target) continue;
            if (p.dueTime <= now)
                due.push_back(p.target);
            else
                later.push_back(p);
        }
        // Stored before DestroyNow is called, so requests made by callbacks are appended to this
        // list, not overwritten by it.
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        for (auto& r : due)
            if (r) DestroyNow(r.Get());
    }
}

void Engine::CompactObjects() {
    if (!objectsDirty_) return;
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    objectsDirty_ = false;
}

// Keeps the update order but renumbers the slots, so it must not run during ForEachUpdatable; Step
// calls it near the end of the frame.
void Engine::CompactUpdateList() {
    if (!updateListDirty_) return;
    std::vector<Component*> kept;
    kept.reserve(updateList_.size());
    for (Component* c : updateList_)
        if (c) {
            c->updateSlot_ = static_cast<int>(kept.size());
            kept.push_back(c);
        }
    updateList_ = std::move(kept);
    updateListDirty_ = false;
}

void Engine::Phase(LoopPhase p) {
    // Walked by index because a handler may create a service and reallocate the vector; the new
    // service still gets this phase.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnPhase(p);
}

void Engine::RunStarts() {
    // Every component enabled since the last frame, whether or not it takes per-frame calls.
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    // A component enabled during one of these Starts goes into the emptied queue and starts next
    // frame.
    startQueue_.clear();
    for (auto& r : queue) {
        Component* c = r.Get();
        if (!c || c->started_ || c->destroyed_ || c->gameObject()->destroyPending_) continue;
        if (!c->enableCalled_) continue;  // disabled again before its first frame: starts when enabled
        c->started_ = true;
        c->Start();
    }
}

void Engine::ForEachUpdatable(void (Component::*hook)()) {
    // The length is fixed here, so components added by a hook are not visited in this pass. The
    // started_ test keeps one enabled in mid-frame from updating before its Start.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) (c->*hook)();
    }
}

void Engine::Step() { Step(frameStep_); }

void Engine::Step(float frameSeconds) {
    Time::BeginFrame(frameSeconds);
    Phase(LoopPhase::Input);
    RunStarts();
    fixedAccumulator_ += Time::deltaTime();
    const float fixedStep = Time::fixedDeltaTime();
    int steps = 0;
    // With a fixed step of 0.02 s and frames of 0.05 s, the first frame runs two steps and carries
    // 0.01 over; the next has 0.06 and runs three. The small tolerance keeps rounding from losing
    // that third step.
    while (fixedAccumulator_ >= fixedStep - 1e-5f && steps < 8) {
        fixedAccumulator_ -= fixedStep;
        ++steps;
        Time::BeginFixedStep();
        ForEachUpdatable(&Component::FixedUpdate);
        Phase(LoopPhase::FixedStep);
        Time::EndFixedStep();
        Phase(LoopPhase::AfterFixed);
    }
    // For a 0.5 s frame at 0.02 s a step, 8 of the 25 steps run and the remaining 0.34 s are
    // dropped.
    if (steps == 8) fixedAccumulator_ = 0;  // a long stall does not replay forever
    Phase(LoopPhase::Pointer);
    ForEachUpdatable(&Component::Update);
    Phase(LoopPhase::AfterUpdate);
    Phase(LoopPhase::Tweens);
    ForEachUpdatable(&Component::LateUpdate);
    Phase(LoopPhase::AfterLate);
    Phase(LoopPhase::Render);
    Phase(LoopPhase::EndOfFrame);
    ProcessDestroys();
    // Loading destroys the old scene's objects, so it waits until the component hooks of this
    // frame have returned.
    if (pendingLoad_ >= 0) LoadPendingScene();
    CompactUpdateList();
    CompactObjects();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

const Engine::SceneRecord* Engine::scene(int handle) const {
    static const SceneRecord kept{kKeptScene, "DontDestroyOnLoad", -1, true};
    if (handle == kKeptScene) return &kept;
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

void Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene with build index {} is not in the build list", buildIndex);
        return;
    }
    // The last valid request before the load wins; an invalid one leaves an earlier request in
    // place.
    pendingLoad_ = buildIndex;
}

void Engine::MoveToScene(GameObject* root, int handle) {
    std::vector<Ref<GameObject>> order;
    CollectPreOrder(root, order);
    for (auto& r : order) r->scene_ = handle;
}

void Engine::LoadPendingScene() {
    int index = pendingLoad_;
    // Cleared before building, so a value found after the wakes and listeners is a new request.
    pendingLoad_ = -1;
    if (index < 0 || index >= static_cast<int>(buildList_.size())) return;
    int old = activeScene_;
    std::vector<Ref<GameObject>> roots;
    // Objects in the kept and template scenes have negative handles and survive the load.
    for (auto& go : objects_)
        if (go && !go->transform()->parent() && go->scene_ > 0) roots.emplace_back(go.get());
    for (auto& r : roots)
        if (r) DestroySubtree(r.Get());
    CompactObjects();
    // Delayed destroys of objects that are gone are dropped with them.
    for (auto& s : scenes_)
        if (s.loaded && s.handle > 0) s.loaded = false;
    scenes_.push_back({nextSceneHandle_++, buildList_[static_cast<size_t>(index)].name, index, true});
    activeScene_ = scenes_.back().handle;
    SuspendWakes();
    buildList_[static_cast<size_t>(index)].build();
    ResumeWakes();
    // The listeners are copied because one may register or remove others while it is called.
    auto loaded = sceneLoaded_;
    for (auto& fn : loaded) fn(activeScene_);
    auto changed = activeChanged_;
    for (auto& fn : changed) fn(old, activeScene_);

    // A scene that hands over to another as it wakes (a start scene) is never drawn: the next
    // one is built at once. A ring of such scenes is cut short.
    if (pendingLoad_ >= 0) {
        // With a limit of 4, the first load and four nested ones build five scenes in a row. A
        // request from the fifth stays in pendingLoad_, where Step finds it at the end of a frame.
        if (chainedLoads_ >= kMaxChainedLoads) {
            Log::Error("Scene \"{}\" asked for another scene as it woke, {} times over; the load waits for the "
                       "end of the frame",
                       buildList_[static_cast<size_t>(index)].name, kMaxChainedLoads);
            return;
        }
        ++chainedLoads_;
        LoadPendingScene();
        --chainedLoads_;
    }
}

}  // namespace eng
