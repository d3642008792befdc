#include "game/content/HubScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/content/CustomerContent.h"
#include "game/content/FishTemplates.h"
#include "game/content/FishingExtrasContent.h"
#include "game/content/HookTemplates.h"
#include "game/content/HudContent.h"
#include "game/content/MapContent.h"
#include "game/content/PlayerRig.h"
#include "game/content/SceneBuilders.h"
#include "game/content/SceneryContent.h"
#include "game/content/ShopMenuContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/fishing/HookLauncher.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/platform/widgets/GameScene.h"
#include "game/world/PlayerMovement.h"

namespace HubScene {

namespace {
// Drawing order, back to front: the water, the sand, (fish 10, hook 9..10, player 10), the hull.
constexpr int kWaterOrder = -20;
constexpr int kSandOrder = -10;

// The boat's body matches its models (game/content/SceneryContent.cpp): a deck from -11.2 to
// 11.2 that lies at y 1.
constexpr eng::Vec2 kHullCollider{22.0f, 1.0f};  // the boat's solid body, water line to deck

// The sea's solid edges are this thick, and reach this far past the sea's corners.
constexpr float kEdge = 1.0f;
// The ground under the sand reaches this far down, so that with the hook on the floor the
// camera can still go low enough to show it, and the fish beside it, above the on-screen
// controls along the bottom of the frame (about a third of the view at the hook's zoom).
constexpr float kSeaDepthPastFloor = 9.0f;
constexpr eng::Color kGround{0.55f, 0.42f, 0.26f, 1.0f};
constexpr float kWaterTop = 0.0f;
// The camera sees no further than this around the sea.
constexpr float kSky = 7.0f;

// A solid box on the Default layer: the hook rests on it once deep enough and free fish turn
// away from it.
eng::GameObject* SolidBox(const char* name, eng::Transform* parent, eng::Bounds box) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetPosition(eng::Vec3(box.center));
    go->AddComponent<eng::BoxCollider2D>()->SetSize(box.size());
    return go;
}

eng::GameObject* BuildBoat() {
    eng::GameObject* boat = eng::GameObject::Create(kBoatName);
    boat->SetTag(kBoatTag);
    auto* body = boat->AddComponent<eng::BoxCollider2D>();
    body->SetSize(kHullCollider);
    body->SetOffset({0, kHullCollider.y * 0.5f});

    // The hull is the boat model of the ship tier in use, under the ship holder.
    SceneryContent::BuildShipHolder(boat->transform());
    return boat;
}

}  // namespace

eng::GameObject* BuildSea(const char* name, const char* waterSprite, const char* floorSprite, bool active) {
    eng::GameObject* sea = eng::GameObject::Create(name);  // unscaled: fish are spawned below it
    sea->SetActive(active);  // before anything is put in it, so an inactive sea wakes nothing
    const float bottom = kSeaFloorY - kSeaDepthPastFloor;
    const float width = kSeaRight - kSeaLeft + 2 * kEdge;

    // sea_water is 10 x 10.
    eng::GameObject* water = eng::GameObject::Create(kWaterName, sea->transform());
    water->transform()->SetPosition({0, (kWaterTop + bottom) * 0.5f, 0});
    water->transform()->SetLocalScale({width / 10.0f, (kWaterTop - bottom) / 10.0f, 1});
    SceneBuilders::Sprite(water, waterSprite, kWaterOrder);

    // sea_floor is 12 x 1.5 with its sand's crest about 1 above its bottom edge.
    eng::GameObject* floor =
        SolidBox(kFloorName, sea->transform(), eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaRight + kEdge, kSeaFloorY}));
    eng::GameObject* sand = eng::GameObject::Create("Sand", floor->transform());
    sand->transform()->SetPosition({0, kSeaFloorY - 0.25f, 0});
    sand->transform()->SetLocalScale({width / 12.0f, 1, 1});
    SceneBuilders::Sprite(sand, floorSprite, kSandOrder);
    // Packed sand from under the sand's picture down to the bottom of the sea's box.
    const float groundTop = kSeaFloorY - 0.9f;
    eng::GameObject* ground = eng::GameObject::Create("Ground", floor->transform());
    ground->transform()->SetPosition({0, (groundTop + bottom) * 0.5f, 0});
    ground->transform()->SetLocalScale({width, groundTop - bottom, 1});
    SceneBuilders::Sprite(ground, "white", kSandOrder - 1, kGround);

    SolidBox(kLeftWallName, sea->transform(), eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaLeft, kWaterTop}));
    SolidBox(kRightWallName, sea->transform(),
             eng::Bounds::FromMinMax({kSeaRight, bottom}, {kSeaRight + kEdge, kWaterTop}));
    // Free swimmers turn back below the hook's ceiling, so every fish can be reached.
    SolidBox(kSurfaceName, sea->transform(),
             eng::Bounds::FromMinMax({kSeaLeft - kEdge, kSeaSurfaceY}, {kSeaRight + kEdge, kSeaSurfaceY + kEdge}));

    // A spawner only reads its box's bounds, which a disabled collider still has; out of the
    // physics world, the three boxes that span the sea no longer pair with every fish in it.
    for (ObjectSpawner* spawner : BuildFishSpawners(sea->transform(), FishWater()))
        if (auto* area = spawner->GetComponent<eng::BoxCollider2D>()) area->SetEnabled(false);
    return sea;
}

// The confiner reads the box of its shape, enabled or not; a disabled collider takes no part in
// contacts or ray casts, so the whole-sea box never touches the fish, the hook or the player.
eng::GameObject* BuildCameraBounds(const char* name) {
    eng::GameObject* bounds = eng::GameObject::Create(name);
    // No lower than the water's picture reaches, or the sky would show under the sea floor.
    const float bottom = kSeaFloorY - kSeaDepthPastFloor;
    const eng::Bounds box = eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaRight + kEdge, kSky});
    bounds->transform()->SetPosition(eng::Vec3(box.center));
    auto* shape = bounds->AddComponent<eng::BoxCollider2D>();
    shape->SetSize(box.size());
    shape->SetIsTrigger(true);
    shape->SetEnabled(false);
    return bounds;
}

eng::Bounds FishWater() {
    // A fish's length clear of the walls, the floor and the lid.
    return eng::Bounds::FromMinMax({kSeaLeft + 1.0f, kSeaFloorY + 1.0f}, {kSeaRight - 1.0f, kSeaSurfaceY - 1.0f});
}

UIInGameButton* BuildHud() { return HudContent::BuildHud(); }

void BuildCustomerQueue(eng::Transform* boat) { CustomerContent::BuildCustomerQueue(boat); }

void Build() {
    // Nothing wakes before the whole hub stands: the player, the title and the rig look each
    // other up when they wake.
    eng::Engine& engine = eng::Engine::Get();
    engine.SuspendWakes();

    StateObjects::BuildStateObjects();
    UIContent::BuildUIRoot();
    UIContent::BuildNotificationLayer();

    UIInGameButton* hud = BuildHud();
    ShopMenuContent::BuildShopMenu(hud);

    eng::GameObject* boat = BuildBoat();
    PlayerMovement* player = PlayerRig::BuildPlayer(boat->transform());
    PlayerRig::BuildStationTriggers(boat->transform());
    auto* launcher = BuildHookLauncher(boat->transform(), player->transform(), hud, kFiringPoint)->GetComponent<HookLauncher>();
    // The player holds the rod out while the hook is out, and the line is reeled in to its tip.
    if (eng::Transform* rod = player->transform()->Find(PlayerRig::kRodName)) {
        launcher->lineStartPoint = rod->Find(PlayerRig::kRodTipName);
        const eng::Ref<eng::GameObject> shown = rod->gameObject();
        const eng::Ref<eng::SpriteRenderer> body = player->spriteRenderer;
        launcher->enterFiringStateEvent.Register([shown, body] {
            if (!shown) return;
            // Held out the way the player looks: the picture looks right, mirrored it looks left.
            const float side = body && !body->flipX ? -1.0f : 1.0f;
            shown->transform()->SetLocalScale({side, 1, 1});
            shown->SetActive(true);
        });
        launcher->enterIdleStateEvent.Register([shown] {
            if (shown) shown->SetActive(false);
        });
    }
    BuildCustomerQueue(boat->transform());

    BuildSea(kSeaName, "sea_water", "sea_floor");
    FishingExtrasContent::BuildFishingExtras(boat->transform());  // coin bags, splash sounds
    SceneryContent::BuildDoorAndKeys();
    SceneryContent::BuildSeaScenery();
    PlayerRig::BuildCameraRig(BuildCameraBounds(kCameraBoundsName));
    MapContent::BuildMaps();  // the second sea, the maps by id, the travel's wipe
    PlayerRig::BuildTitle(hud);
    // Taps reach the title's and the HUD's buttons.
    eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>();
    // Hides the kit's loading overlay and log canvas once the hub runs.
    eng::GameObject::Create("GameScene")->AddComponent<GameScene>();

    engine.ResumeWakes();
}

}  // namespace HubScene
