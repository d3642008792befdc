#pragma once
// The engine context: owns every game object, the scenes, the services (physics, input,
// tweens, ...) and runs the player loop one frame at a time. One Engine is current at a
// time; tests make their own.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

enum class LoopPhase {
    Input,        // devices read, actions fire
    FixedStep,    // after FixedUpdate of the components: physics step and contacts
    AfterFixed,   // routines waiting for the fixed step
    Pointer,      // UI pointer dispatch, before Update
    AfterUpdate,  // routines and delays resume
    Tweens,
    AfterLate,    // after LateUpdate (camera brain)
    Render,
    EndOfFrame,   // before deferred destroys
};

// A subsystem living in the engine context, created on first use.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnPhase(LoopPhase /*phase*/) {}
    virtual void OnGameObjectDestroying(GameObject* /*go*/) {}
    virtual void OnComponentDestroying(Component* /*c*/) {}
};

struct SceneEntry {
    std::string name;
    std::function<void()> build;  // creates the scene's objects in the active scene
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    // One frame of the player loop; headless runs use the fixed default step.
    void Step();
    void Step(float frameSeconds);
    void RunFrames(int frames);
    float frameStep() const { return frameStep_; }
    void SetFrameStep(float seconds) { frameStep_ = seconds; }

    template <class S> S& Service();
    template <class S> S* FindService() const;

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- used by GameObject, Component and SceneManager ----
    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void OnComponentAttached(Component* c);
    void Activate(GameObject* go);    // go just became active in the hierarchy
    void Deactivate(GameObject* go);  // go just stopped being active in the hierarchy
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void ScheduleDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void SuspendWakes() { ++wakeSuspend_; }
    void ResumeWakes();
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes.
    struct SceneRecord {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
        bool loaded = false;
    };
    static constexpr int kKeptScene = -1;      // objects kept across loads
    static constexpr int kTemplateScene = -2;  // parked templates, never found
    std::vector<SceneEntry>& buildList() { return buildList_; }
    int activeScene() const { return activeScene_; }
    const SceneRecord* scene(int handle) const;
    void RequestLoad(int buildIndex);
    // Applies a requested load now (used at boot); a load the new scene asks for as it wakes
    // follows at once, so that scene is never drawn.
    void LoadPendingScene();
    std::vector<std::function<void(int)>>& sceneLoadedListeners() { return sceneLoaded_; }
    std::vector<std::function<void(int, int)>>& activeSceneChangedListeners() { return activeChanged_; }
    void MoveToScene(GameObject* root, int handle);

private:
    void RunStarts();
    void ForEachUpdatable(void (Component::*hook)());
    void Phase(LoopPhase p);
    void ProcessDestroys();
    void DestroySubtree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Wake(GameObject* go);
    void CompactObjects();
    void CompactUpdateList();

    float frameStep_ = 1.0f / 60.0f;
    float fixedAccumulator_ = 0;
    bool quitRequested_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    bool objectsDirty_ = false;
    std::vector<Component*> updateList_;
    std::vector<Ref<Component>> startQueue_;
    bool updateListDirty_ = false;
    struct PendingDestroy {
        Ref<Object> target;
        float dueTime;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    int wakeSuspend_ = 0;
    std::vector<Ref<GameObject>> wakeQueue_;

    std::vector<SceneEntry> buildList_;
    std::vector<SceneRecord> scenes_;
    int nextSceneHandle_ = 1;
    int activeScene_ = 0;
    int pendingLoad_ = -1;
    int chainedLoads_ = 0;                    // loads asked for by a scene as it woke, applied at once
    static constexpr int kMaxChainedLoads = 4;
    std::vector<std::function<void(int)>> sceneLoaded_;
    std::vector<std::function<void(int, int)>> activeChanged_;

    std::vector<EngineService*> serviceSlots_;  // by ServiceSlot<S>(); null: not made yet
    std::vector<std::unique_ptr<EngineService>> services_;
};

namespace detail {
size_t NextServiceSlot();
// A small number per service type, so finding a service is one index (services are asked
// for many times a frame).
template <class S>
size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace detail

template <class S>
S& Engine::Service() {
    const size_t slot = detail::ServiceSlot<S>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<S*>(serviceSlots_[slot]);
    auto s = std::make_unique<S>();
    S* raw = s.get();
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = raw;
    services_.push_back(std::move(s));
    return *raw;
}

template <class S>
S* Engine::FindService() const {
    const size_t slot = detail::ServiceSlot<S>();
    return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
}

// Holds every Awake back while it lives, so that objects built together (a scene's content,
// a template's parts) find each other when they wake; the held wakes run when it ends.
class WakeSuspension {
public:
    WakeSuspension() { Engine::Get().SuspendWakes(); }
    ~WakeSuspension() { Engine::Get().ResumeWakes(); }
    WakeSuspension(const WakeSuspension&) = delete;
    WakeSuspension& operator=(const WakeSuspension&) = delete;
};

}  // namespace eng
