#include "game/wiring/GameSession.h"

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/core/GameArchitecture.h"
#include "game/core/SessionReset.h"
#include "game/fishing/HookLauncher.h"
#include "game/platform/KitReset.h"
#include "game/platform/widgets/NUFix.h"
#include "game/platform/widgets/Notification.h"
#include "game/platform/pools/ReferencePool.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISetting.h"
#include "game/core/InputManager.h"
#include "game/core/MutiTouchController.h"

// The scene singletons and every other holder registered with SessionReset put themselves
// back; what is named here is state that is not such a slot. Holders go before what they hold
// on to: the panels and bound objects before the container they listen to.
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
    SessionReset::Run(SessionReset::Phase::Holders);
    AdEvent::Notification::instance.Reset();

    // The kit: its root's components, the command channel, the reward table, the timed
    // advertisements, the settings of the run; then its pool of reusable event objects.
    KitReset::Reset();
    Quillmere::ReferencePool::ClearAll();

    SessionReset::Run(SessionReset::Phase::Held);

    // The assets: the default root, nothing cached or put in place, no template registered.
    eng::Resources::Reset();
    // Draws come from the generator again (tests fix them).
    eng::Random::SetFloatOverride(nullptr);
    eng::Random::SetIntOverride(nullptr);

    // Last, once nothing above can reach it any more: the models, the save system, the events.
    GameArchitecture::ResetInstance();
}
