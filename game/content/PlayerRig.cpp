#include "game/content/PlayerRig.h"

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/AnimationState.h"
#include "game/animation/AnimationStateBlock.h"
#include "game/animation/EntityAnimationHandler.h"
#include "game/content/SceneBuilders.h"
#include "game/content/Scenes.h"
#include "game/content/UIContent.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/world/CameraManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerAnimationStateMaster.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace PlayerRig {

namespace {
// Wiring done before anything wakes, wherever the builder is called from.
using HeldWakes = eng::WakeSuspension;
using SceneBuilders::ClipOf;
using SceneBuilders::OneBlockState;

// In front of the hull (5), behind the player (10).
constexpr int kStationSignOrder = 7;

eng::BoxCollider2D* AddTrigger(eng::GameObject* go, eng::Vec2 size, eng::Vec2 offset) {
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(true);
    return box;
}

// The animator and the states that drive it; every skin's controller has the same clip names.
void AddAnimation(eng::GameObject* player) {
    std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(kPlayerController);
    auto* animator = player->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    player->AddComponent<EntityAnimationHandler>();
    auto* master = player->AddComponent<PlayerAnimationStateMaster>();
    // A feeding is triggered and plays its clip once, walking lasts while the player walks.
    master->DefaultStateStack = {
        OneBlockState("Feeding", "", ClipOf(controller, "Feed")),
        OneBlockState("Walking", "IsWalking", ClipOf(controller, "Walk")),
        OneBlockState("Idle", "", ClipOf(controller, "Idle")),
    };
    player->AddComponent<PlayerController>()->Animator = animator;
}
// What marks a station on the deck: a mat as wide as its trigger, and a post behind the player
// carrying the picture of the button the station offers, above head height.
void BuildStationSign(eng::Transform* station, const char* picture) {
    auto part = [station](const char* name, const char* sprite, eng::Vec2 at, eng::Vec2 scale, eng::Color color) {
        eng::GameObject* go = eng::GameObject::Create(name, station);
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        go->transform()->SetLocalScale({scale.x, scale.y, 1});
        auto* renderer = go->AddComponent<eng::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        renderer->sortingOrder = kStationSignOrder;
    };
    part("Mat", "white", {0, 0.03f}, {kStationSize.x, 0.06f}, {1.0f, 0.85f, 0.3f, 0.9f});
    part("Post", "white", {-0.55f, 0.8f}, {0.08f, 1.6f}, {0.45f, 0.3f, 0.18f, 1});
    part("Sign", picture, {-0.55f, 1.9f}, {0.55f, 0.55f}, eng::Color::white());
}

// A thin dark pole from the hands to the tip, drawn in front of the player.
void BuildRod(eng::Transform* player) {
    eng::GameObject* rod = eng::GameObject::Create(kRodName, player);
    const eng::Vec2 along = kRodTip - kRodGrip;
    eng::GameObject* pole = eng::GameObject::Create("Pole", rod->transform());
    pole->transform()->SetLocalPosition((kRodGrip + kRodTip) * 0.5f);
    pole->transform()->SetLocalRotation(std::atan2(along.y, along.x) * eng::Mathf::Rad2Deg);
    pole->transform()->SetLocalScale({along.magnitude(), 0.06f, 1});
    SceneBuilders::Sprite(pole, "white", 11, eng::Color::FromHex("#5D4037"));
    eng::GameObject::Create(kRodTipName, rod->transform())->transform()->SetLocalPosition(kRodTip);
    rod->SetActive(false);
}

}  // namespace

PlayerMovement* BuildPlayer(eng::Transform* boat) {
    HeldWakes held;
    eng::GameObject* player = eng::GameObject::Create(kPlayerName, boat);
    player->transform()->SetLocalPosition({kPlayerStartX, kDeckY, 0});

    auto* sprite = player->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = "skin_fisher";  // the first frame of kPlayerController
    sprite->sortingOrder = 10;
    // The sprite's pivot is at the feet; the trigger covers the body.
    AddTrigger(player, {0.6f, 1.0f}, {0.0f, 0.5f});
    player->AddComponent<InterationsHandler>();

    auto* movement = player->AddComponent<PlayerMovement>();
    movement->spriteRenderer = sprite;
    movement->playerSpeed = kPlayerSpeed;
    movement->scalingScene = Scenes::kScaling;
    // After the movement, so that each frame's animation sees that frame's walking.
    AddAnimation(player);
    BuildRod(player->transform());
    return movement;
}

void BuildStationTriggers(eng::Transform* boat) {
    HeldWakes held;
    const struct {
        const std::string& name;
        float x;
        const char* sign;  // the picture of the interact button the station shows
    } stations[] = {
        {InterationsHandler::kFishingTrigger, kFishingX, UIInGameButton::kFishingSprite},
        {InterationsHandler::kScalingTrigger, kScalingX, UIInGameButton::kScalingSprite},
        {InterationsHandler::kFeedingTrigger, kFeedingX, UIInGameButton::kFeedingSprite},
    };
    for (const auto& s : stations) {
        eng::GameObject* station = eng::GameObject::Create(s.name, boat);
        station->transform()->SetLocalPosition({s.x, kDeckY, 0});
        AddTrigger(station, kStationSize, {0.0f, kStationSize.y * 0.5f});
        BuildStationSign(station->transform(), s.sign);
    }
}

CameraManager* BuildCameraRig(eng::GameObject* bounds) {
    HeldWakes held;
    if (bounds) bounds->SetTag("CameraBounds");

    if (CameraManager::Instance) {
        // The kept camera stepped aside when the last hub went; it shows this one before anything
        // in it wakes and looks for the main camera.
        CameraManager::Instance->ShowHubView(true);
    } else {
        eng::GameObject* cameraObject = eng::GameObject::Create(kMainCameraName);
        cameraObject->SetTag(CameraManager::MAIN_CAMERA_TAG);
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<eng::Camera>();
        camera->orthographicSize = 8.5f;
        camera->backgroundColor = {0.55f, 0.78f, 0.93f, 1.0f};  // a clear sky over the deck
        cameraObject->AddComponent<eng::CameraBrain>();
        eng::DontDestroyOnLoad(cameraObject);
    }

    eng::GameObject* rig = eng::GameObject::Create(kRigName);
    auto* manager = rig->AddComponent<CameraManager>();
    rig->AddComponent<eng::VirtualCamera>()->orthographicSize = manager->defaultCameraZoom;
    rig->AddComponent<eng::CameraConfiner2D>();
    // Not kept: it goes with this scene and takes the kept camera out of the next one.
    eng::GameObject::Create(kHubViewName)->AddComponent<CameraManager::HubView>();
    return manager;
}

MainMenu* BuildTitle(UIInGameButton* hud) {
    HeldWakes held;
    // A screen canvas over the wide view of the sea, drawn through the interface camera when
    // the scene has one.
    eng::ui::RectTransform* root = eng::ui::RectTransform::Create(kTitleName);
    eng::GameObject* title = root->gameObject();
    auto* canvas = title->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = kTitleSortingOrder;
    if (eng::GameObject* camera = eng::GameObject::Find(UIContent::kUICamera))
        canvas->worldCamera = camera->GetComponent<eng::Camera>();
    title->AddComponent<eng::ui::CanvasScaler>();
    auto* menu = title->AddComponent<MainMenu>();
    menu->uiInGameButton = hud;

    // In the lower third of the screen, clear of the boat.
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(kStartButtonName, root);
    rect->SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
    rect->SetSizeDelta({320, 110});
    auto* face = rect->gameObject()->AddComponent<eng::ui::Image>();
    face->sprite = "white";
    face->color = {0.95f, 0.62f, 0.12f, 1};
    menu->StartGameBtn = rect->gameObject()->AddComponent<MainMenu::Button>();

    eng::ui::RectTransform* labelRect = eng::ui::RectTransform::Create("Text", rect);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetOffsetMin({0, 0});
    labelRect->SetOffsetMax({0, 0});
    auto* label = labelRect->gameObject()->AddComponent<eng::ui::Text>();
    label->SetText(kStartButtonText);
    label->fontSize = 44;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = eng::Color::white();
    label->raycastTarget = false;
    return menu;
}

}  // namespace PlayerRig
