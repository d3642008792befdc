#include "game/content/HookTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/HubScene.h"
#include "game/fishing/HookAttacking.h"
#include "game/fishing/HookLauncher.h"
#include "game/fishing/HookMovement.h"
#include "game/fishing/HookTrailManager.h"
#include "game/ui/hud/UIInGameButton.h"

namespace HookTemplates {

int ObstacleMask() {
    int mask = 1 << 0;
    if (int layer = eng::LayerMask::NameToLayer("Obstacle"); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace HookTemplates

namespace {

struct HookLook {
    const char* name;
    eng::Color tint;
    float size;  // uniform scale of the hook object
};

// How far the hook's eye keeps from a wall: the hook itself stays in the water.
constexpr float kHookClearance = 0.5f;

constexpr eng::Color kFishingLine{1, 1, 1, 0.6f};
constexpr float kPictureScale = 2.5f;

constexpr HookLook kHooks[] = {
    {HookTemplates::kHook1, eng::Color::white(), 1.0f},
    {HookTemplates::kHook2, {0.80f, 0.90f, 1.00f, 1.0f}, 1.1f},
    {HookTemplates::kHook3, {1.00f, 0.84f, 0.25f, 1.0f}, 1.2f},
};

// The object's position is the hook's eye, where the line is tied; the sprite hangs below it.
void BuildHook(eng::GameObject* root, const HookLook& look) {
    root->transform()->SetLocalScale({look.size, look.size, 1});

    // Drawn at two and a half times the picture's size, hanging from the eye, so it reads on a phone's screen.
    eng::GameObject* picture = eng::GameObject::Create(HookTemplates::kPictureName, root->transform());
    picture->transform()->SetLocalScale({kPictureScale, kPictureScale, 1});
    auto* sprite = picture->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = "hook";
    sprite->color = look.tint;
    sprite->sortingOrder = 10;

    auto* body = root->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0);

    auto* collider = root->AddComponent<eng::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.35f);  // round the bend of the drawn hook
    collider->SetOffset({0, -0.75f});

    // The sinking hook's trail and the line it is reeled in on are one fishing line: the same
    // pale colour and the same thin width.
    auto* trail = root->AddComponent<eng::TrailRenderer>();
    trail->startColor = kFishingLine;
    trail->endColor = {1, 1, 1, 0};
    trail->sortingOrder = 9;

    // Tied at one point until the hook is pulled home and the line runs from the boat.
    eng::GameObject* lineObject = eng::GameObject::Create(HookTemplates::kLineName, root->transform());
    auto* line = lineObject->AddComponent<eng::LineRenderer>();
    line->SetPositionCount(2);
    line->startColor = line->endColor = kFishingLine;
    line->sortingOrder = 9;

    auto* movement = root->AddComponent<HookMovement>();
    movement->obstacles = HookTemplates::ObstacleMask();
    // Both seas lie between the same walls.
    movement->minXPosition = HubScene::kSeaLeft + kHookClearance;
    movement->maxXPosition = HubScene::kSeaRight - kHookClearance;

    root->AddComponent<HookAttacking>();

    auto* trailManager = root->AddComponent<HookTrailManager>();
    trailManager->width = 0.12f;
    trailManager->bufferTime = 3;
    trailManager->hookPoint = root->transform();
}

}  // namespace

void RegisterHookTemplates() {
    for (const HookLook& look : kHooks)
        eng::Resources::RegisterTemplate(look.name, [look](eng::GameObject* root) { BuildHook(root, look); });
}

eng::GameObject* BuildHookLauncher(eng::Transform* boat, eng::Transform* player, UIInGameButton* hud,
                                   eng::Vec2 firingPointOffset) {
    if (!eng::Resources::HasTemplate(HookTemplates::kHook1)) RegisterHookTemplates();

    eng::GameObject* launcherObject = eng::GameObject::Create(HookTemplates::kLauncherName, boat);
    eng::GameObject* point = eng::GameObject::Create(HookTemplates::kFiringPointName, launcherObject->transform());
    point->transform()->SetLocalPosition(firingPointOffset);

    auto* launcher = launcherObject->AddComponent<HookLauncher>();
    launcher->firingPoint = point->transform();
    launcher->playerTransform = player;
    launcher->uiInGameButton = hud;
    return launcherObject;
}
