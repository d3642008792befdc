/*
 * Moves the hub between title and play by changing the inGame flag, the HUD, the camera zoom and
 * its own visibility together. Awake claims the single instance and wires the start button; Start
 * then shows the title, or goes straight into play when inGame is already set. StartGame and
 * GoToMainMenu are the two directions, and both skip a collaborator that is absent.
 */
#include "game/world/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PlayerStats.h"
#include "game/fishing/HookLauncher.h"
#include "game/platform/ads/ADManager.h"
#include "game/world/CameraManager.h"

using LauncherState = HookLauncher::HookLauncherState;

namespace {
constexpr float kTitleZoom = 12.0f;
constexpr float kZoomSeconds = 3.0f;

void Zoom(float size) {
    if (CameraManager::Instance) CameraManager::Instance->ChangeCameraZoom(size, kZoomSeconds);
}
}  // namespace

bool MainMenu::IsShowing() { return Instance && Instance->gameObject()->activeInHierarchy(); }

void MainMenu::Awake() {
    // A second title in the same scene. Switched off at once so that nothing finds it or
    // runs it again this frame; the object itself goes at the end of the frame.
    if (!Instance.Claim(this, {.hideCopy = true})) return;
    if (!StartGameBtn) {
        eng::Log::Error("MainMenu on \"{}\" has no start button", name());
        return;
    }
    eng::Ref<MainMenu> self = this;
    // Drops whatever was registered from code before, so a press runs just the listener added
    // below.
    StartGameBtn->onClick.RemoveAllListeners();
    StartGameBtn->onClick.AddListener([self] {
        if (!self) return;
        self->StartGame();
        ADManager::Instance::ShowBox();
        ADManager::Instance::ShowBlackAd();
    });
}

void MainMenu::Start() {
    FindHookLauncher();
    if (PlayerStats::Instance && PlayerStats::Instance->inGame) {
        StartGame();
        return;
    }
    Zoom(kTitleZoom);
}

HookLauncher* MainMenu::FindHookLauncher() {
    if (hookLauncher) return hookLauncher.Get();
    eng::GameObject* boat = eng::GameObject::FindWithTag("PlayerBoat");
    // A missing boat and a boat without a launcher both leave the reference empty, so the next
    // call searches, and logs, again.
    hookLauncher = boat ? boat->GetComponentInChildren<HookLauncher>() : nullptr;
    if (!hookLauncher) eng::Log::Error("MainMenu finds no HookLauncher under the object tagged PlayerBoat");
    return hookLauncher.Get();
}

void MainMenu::StartGame() {
    if (HookLauncher* launcher = FindHookLauncher()) launcher->setLauncherState(LauncherState::Idle);
    if (PlayerStats::Instance) PlayerStats::Instance->inGame = true;
    if (uiInGameButton) uiInGameButton->EnableMenu();
    gameObject()->SetActive(false);
    if (CameraManager::Instance) CameraManager::Instance->resetCameraZoom(kZoomSeconds);
}

void MainMenu::GoToMainMenu() {
    if (HookLauncher* launcher = FindHookLauncher()) {
        const LauncherState state = launcher->launcherState();
        // Leaves before anything is changed, so a refused exit keeps the flag, the HUD and the
        // zoom as they were.
        if (state == LauncherState::Firing || state == LauncherState::Retracting) return;
    }
    // Cleared so that a later Start stays on the title instead of starting the game.
    if (PlayerStats::Instance) PlayerStats::Instance->inGame = false;
    Zoom(kTitleZoom);
    if (uiInGameButton) uiInGameButton->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}
