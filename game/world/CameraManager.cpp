#include "game/world/CameraManager.h"

#include "engine/async/Awaitables.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/fishing/HookLauncher.h"
#include "game/world/MainMenu.h"

namespace {
constexpr float kHookOutZoom = 12.0f;
constexpr float kHookHomeZoom = 8.5f;
constexpr float kZoomSeconds = 3.0f;
}  // namespace

void CameraManager::Awake() {
    // The first rig lives on with its registrations and targets. Switched off at once so
    // that this copy's virtual camera never goes live, not even for the rest of this frame.
    if (!Instance.Claim(this, {.keepAcrossLoads = true, .hideCopy = true})) return;

    eng::GameObject* mainCamera = eng::GameObject::FindWithTag(MAIN_CAMERA_TAG);
    if (!mainCamera)
        eng::Log::Error("{} can't find an  object tagged with MainCamera", name());
    else
        cameraBrain = mainCamera->GetComponent<eng::CameraBrain>();
    virtualCamera = GetComponent<eng::VirtualCamera>();
    cameraConfiner = GetComponent<eng::CameraConfiner2D>();

    HookLauncher::changeCameraTarget = [](eng::Transform* target, eng::BlendStyle style, float seconds) {
        if (Instance) Instance->ChangeCameraTarget(target, style, seconds);
    };

    // The zoom follows the hook for as long as the main camera lives; without a main camera
    // the listeners end with the rig's own object instead of never.
    eng::GameObject* owner = mainCamera ? mainCamera : gameObject();
    eng::Ref<CameraManager> self = this;
    auto* arch = GameArchitecture::Interface();
    arch->RegisterEvent<OnHookEnter>([self](const OnHookEnter&) {
            if (self) self->OnHookEntered();
        })
        .UnRegisterWhenGameObjectDestroyed(owner);
    arch->RegisterEvent<OnHookExit>([self](const OnHookExit&) {
            if (self) self->OnHookExited();
        })
        .UnRegisterWhenGameObjectDestroyed(owner);
}

eng::CameraConfiner2D* CameraManager::CameraConfiner() const { return cameraConfiner.Get(); }

void CameraManager::Start() {
    ResetCameraBound();
    eng::GameObject* boat = eng::GameObject::FindWithTag("PlayerBoat");
    defaultTarget = boat ? boat->transform() : nullptr;
    resetCameraTarget(defaultBlendTime);
    resetCameraZoom();
}

void CameraManager::OnHookEntered() { ChangeCameraZoom(kHookOutZoom, kZoomSeconds); }

void CameraManager::OnHookExited() {
    // At a hub's start the launcher's first OnHookExit and the title's zoom-out come in either
    // order; while the title shows, its wide view stands.
    if (MainMenu::IsShowing()) return;
    ChangeCameraZoom(kHookHomeZoom, kZoomSeconds);
}

void CameraManager::ChangeCameraTarget(eng::Transform* target, eng::BlendStyle blendStyle, float time) {
    if (virtualCamera) virtualCamera->follow = target;
    if (cameraBrain) cameraBrain->SetDefaultBlend(blendStyle, time);
}

void CameraManager::resetCameraTarget(float time) { ChangeCameraTarget(defaultTarget.Get(), defaultBlendStyle, time); }

void CameraManager::resetCameraTarget() { resetCameraTarget(defaultBlendTime); }

void CameraManager::ChangeCameraZoom(float zoomValue, float zoomSpeed) {
    if (zoomCameraRoutine) eng::Routines::Stop(zoomCameraRoutine);
    zoomCameraRoutine = eng::Routines::Start(this, zoomCamera(zoomValue, zoomSpeed));
}

void CameraManager::resetCameraZoom(float zoomSpeed) { ChangeCameraZoom(defaultCameraZoom, zoomSpeed); }

void CameraManager::resetCameraZoom() {
    if (virtualCamera) virtualCamera->orthographicSize = defaultCameraZoom;
}

eng::Task CameraManager::zoomCamera(float zoomValue, float zoomSpeed) {
    float elapsed = 0;
    // The first step runs where the zoom was asked for; the others right after a physics step.
    float step = eng::Time::deltaTime();
    while (elapsed < zoomSpeed) {
        elapsed += step;
        eng::VirtualCamera* camera = virtualCamera.Get();
        if (!camera) co_return;
        const float progress = eng::Mathf::Clamp01(curve.Evaluate(elapsed / zoomSpeed));
        // From the size reached so far, not the size the zoom began at.
        camera->orthographicSize += (zoomValue - camera->orthographicSize) * progress;
        co_await eng::WaitForFixedUpdate();
        step = eng::Time::fixedDeltaTime();
    }
}

void CameraManager::ResetCameraBound() {
    eng::GameObject* bounds = eng::GameObject::FindWithTag("CameraBounds");
    if (!bounds) {
        eng::Log::Warning("{} can not find a gameObject tagged CameraBounds", name());
        return;
    }
    if (cameraConfiner) cameraConfiner->SetBoundingShape(bounds->GetComponent<eng::Collider2D>());
}

void CameraManager::ShowHubView(bool shown) {
    if (cameraBrain) cameraBrain->gameObject()->SetActive(shown);
}

void CameraManager::HubView::Awake() {
    if (Instance) Instance->ShowHubView(true);
}

void CameraManager::HubView::Start() {
    // The bounds of a hub loaded again are new objects; the rig's first frame was long ago.
    if (Instance && Instance->cameraConfiner && !Instance->cameraConfiner->boundingShape())
        Instance->ResetCameraBound();
}

void CameraManager::HubView::OnDestroy() {
    if (Instance) Instance->ShowHubView(false);
}
