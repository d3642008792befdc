#include "game/core/GameSession.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/core/AudioManager.h"
#include "game/core/GameArchitecture.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/fishing/HookLauncher.h"
#include "game/platform/KitReset.h"
#include "game/platform/widgets/NUFix.h"
#include "game/platform/widgets/Notification.h"
#include "game/platform/pools/ReferencePool.h"
#include "game/progression/ShopManager.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISetting.h"
#include "game/world/CameraManager.h"
#include "game/world/InputManager.h"
#include "game/world/MainMenu.h"
#include "game/world/MutiTouchController.h"

namespace {
struct ResetSteps {
    std::mutex lock;
    std::vector<void (*)()> steps;
};

ResetSteps& Steps() {
    static ResetSteps steps;
    return steps;
}
}  // namespace

void GameSession::AddResetStep(void (*step)()) {
    if (!step) return;
    ResetSteps& all = Steps();
    std::lock_guard<std::mutex> hold(all.lock);
    if (std::find(all.steps.begin(), all.steps.end(), step) == all.steps.end()) all.steps.push_back(step);
}

// Every piece of process-wide game state is put back here: a new singleton, pool or static
// adds its reset to this list (or, from a class template, through AddResetStep). Holders go
// before what they hold on to: the panels and bound objects before the container they listen to.
void GameSession::Reset() {
    // The panel manager, the bound objects waiting for reuse, the interface settings.
    Ostrelle::UI::UIManager::ResetInstance();
    CodeBind::CSCodeBindMono::Pool().Clear();
    Ostrelle::UI::UISetting::ResetInstance();

    // Input: the shared controls, the on-screen buttons held down, the older toolkit's hook.
    InputManager::inputControls.reset();
    OnScreenInput::MutiTouchController::pressedBtnStack.clear();
    NUFix::cameraInputType.reset();
    NUFix::Components.clear();

    // The launcher's shared flags and the camera hook the camera manager puts in.
    HookLauncher::isFiring = false;
    HookLauncher::changeCameraTarget = nullptr;

    // Scene singletons: they go with their objects, but a new run must not find an old one.
    AudioManager::intance.Reset();
    PlayerStats::Instance.Reset();
    PlayerInventory::Instance.Reset();
    ShopManager::Instance.Reset();
    CameraManager::Instance.Reset();
    MainMenu::Instance.Reset();
    CustomerManager::Instance.Reset();
    ScalingSceneManager::Instance.Reset();
    AdEvent::Notification::instance.Reset();

    // The kit: its root's components, the command channel, the reward table, the timed
    // advertisements, the settings of the run; then its pool of reusable event objects.
    KitReset::Reset();
    Quillmere::ReferencePool::ClearAll();

    std::vector<void (*)()> added;
    {
        ResetSteps& all = Steps();
        std::lock_guard<std::mutex> hold(all.lock);
        added = all.steps;
    }
    for (void (*step)() : added) step();

    // The assets: the default root, nothing cached or put in place, no template registered.
    eng::Resources::Reset();
    // Draws come from the generator again (tests fix them).
    eng::Random::SetFloatOverride(nullptr);
    eng::Random::SetIntOverride(nullptr);

    // Last, once nothing above can reach it any more: the models, the save system, the events.
    GameArchitecture::ResetInstance();
}
