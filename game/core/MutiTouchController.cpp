#include "game/core/MutiTouchController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Touchscreen.h"

namespace OnScreenInput {

std::vector<eng::Ref<eng::Component>> MutiTouchController::pressedBtnStack;

namespace {

// Runs the enabled guards in the input phase, after the touches of the frame were sampled
// and before any widget hears the pointer.
class GuardHook : public eng::EngineService {
public:
    void OnPhase(eng::LoopPhase phase) override {
        if (phase != eng::LoopPhase::Input) return;
        // A guard may be disabled or destroyed by another's release: walk a copy.
        std::vector<eng::Ref<MutiTouchController>> guards = guards_;
        for (const auto& guard : guards)
            if (MutiTouchController* g = guard.Get(); g && g->isActiveAndEnabled()) g->FrameUpdate();
    }
    void Add(MutiTouchController* guard) {
        if (std::find(guards_.begin(), guards_.end(), guard) == guards_.end()) guards_.emplace_back(guard);
    }
    void Remove(MutiTouchController* guard) {
        std::erase_if(guards_, [guard](const eng::Ref<MutiTouchController>& g) { return !g || g == guard; });
    }

private:
    std::vector<eng::Ref<MutiTouchController>> guards_;
};

}  // namespace

void MutiTouchController::DropDestroyed() {
    std::erase_if(pressedBtnStack, [](const eng::Ref<eng::Component>& c) { return !c; });
}

int MutiTouchController::Count() {
    DropDestroyed();
    return static_cast<int>(pressedBtnStack.size());
}

void MutiTouchController::Push(IPointerRelease* pointerRelease) {
    auto* component = dynamic_cast<eng::Component*>(pointerRelease);
    if (!component) return;
    DropDestroyed();
    if (std::find(pressedBtnStack.begin(), pressedBtnStack.end(), component) != pressedBtnStack.end()) return;
    pressedBtnStack.emplace_back(component);
}

void MutiTouchController::ReleaseLifted(int touchCount) {
    DropDestroyed();
    if (touchCount > 1 || static_cast<int>(pressedBtnStack.size()) <= touchCount) return;
    const size_t pops = pressedBtnStack.size() - static_cast<size_t>(std::max(touchCount, 0));
    for (size_t i = 0; i < pops && !pressedBtnStack.empty(); ++i) {
        eng::Ref<eng::Component> top = pressedBtnStack.back();
        pressedBtnStack.pop_back();
        // A release may destroy other stacked controls; those read null and are skipped.
        if (auto* control = dynamic_cast<IPointerRelease*>(top.Get())) control->OnRelease();
    }
}

void MutiTouchController::FrameUpdate() { ReleaseLifted(eng::Touchscreen::current().touchCount()); }

void MutiTouchController::Awake() { eng::DontDestroyOnLoad(gameObject()); }

void MutiTouchController::OnEnable() {
    // The input service exists before the hook, so the touches are sampled before it runs.
    (void)eng::Touchscreen::current();
    eng::Engine::Get().Service<GuardHook>().Add(this);
}

void MutiTouchController::OnDisable() {
    if (auto* hook = eng::Engine::Get().FindService<GuardHook>()) hook->Remove(this);
}

}  // namespace OnScreenInput
